import QtQuick
import Tarvik

// The orange-to-red gradient of header bars, tab rows and action buttons.
Gradient {
    GradientStop { position: 0; color: "#FC8B27" }
    GradientStop { position: 1; color: "#F83219" }
}
