import QtQuick
import QtTest
import Tarvik

// Camera-sized photos, past the image allocation limit at full size, as the chosen background:
// every backdrop shows them (the workspace, its slide, the single display, the settings preview
// and the current theme tile).
Item {
    id: root

    width: 1280
    height: 800

    Component {
        id: backdropsComponent

        Item {
            anchors.fill: parent

            PresentationWorkspace {}
            QuickTools { width: 640; height: 400 }
            SettingsPreview { width: 320; height: 200 }
            ThemeTile { picture: SlideLook.backgroundImage }
        }
    }

    TestCase {
        name: "Backgrounds"
        when: windowShown

        function findAll(item, predicate, found) {
            if (predicate(item))
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found)
            return found
        }

        function cleanup() {
            SlideLook.setBackgroundImage("assets/images/white.jpg")
        }

        function test_large_photo_shows_on_every_backdrop_data() {
            return [{ tag: "8000 x 6000 JPEG", name: "camera.jpg.png", width: 8000, height: 6000,
                      format: "JPEG" },
                    { tag: "6000 x 6000 PNG", name: "camera.png", width: 6000, height: 6000,
                      format: "PNG" }]
        }

        function test_large_photo_shows_on_every_backdrop(data) {
            const path = TestHelper.writeImage(data.name, data.width, data.height, data.format)
            SlideLook.setBackgroundImage(path)
            const view = createTemporaryObject(backdropsComponent, root)
            const url = Assets.url(path)
            const backdrops = findAll(view, item => item instanceof Image && item.source === url, [])
            compare(backdrops.length, 5)
            for (const backdrop of backdrops) {
                tryCompare(backdrop, "status", Image.Ready, 30000)
                verify(backdrop.paintedWidth > 0 && backdrop.paintedHeight > 0)
            }
        }
    }
}
