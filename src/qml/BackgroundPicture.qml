import QtQuick
import Tarvik

// A background picture covering the item (by default the chosen background). It is decoded no
// larger than needed to cover the screen, never at full size: a camera photo (48 megapixels and
// more) is past Qt's image allocation limit at full size, and an item never outgrows its screen.
// Every backdrop on one screen asks for the same size, so they share one decoded copy, and a
// resized window decodes nothing again.
Image {
    property string picture: SlideLook.backgroundImage

    objectName: "backgroundPicture"
    source: Screen.width > 0 ? Assets.url(picture) : ""
    sourceSize: Qt.size(Screen.width, Screen.height)
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    Accessible.ignored: true
}
