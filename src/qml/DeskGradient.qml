import QtQuick
import Tarvik

// The orange-to-red gradient of header bars, tab rows and action buttons.
Gradient {
    GradientStop { position: 0; color: Theme.gradientTop }
    GradientStop { position: 1; color: Theme.gradientBottom }
}
