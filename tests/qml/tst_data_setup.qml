import QtQuick
import QtTest
import Tarvik

// The screen tests' shared setup: the models are installed and the fixture data loads.
TestCase {
    name: "DataSetup"

    function test_models_and_fixture_are_ready() {
        compare(SearchState.searchText, "")
        compare(SlideContent.lineNo, 0)
        tryVerify(() => DataFacade.banisLoaded, 5000)
        let lines = null
        DataFacade.linesOfAng("10", list => lines = list)
        tryVerify(() => lines !== null, 5000)
        compare(lines.length, 3)
        compare(lines[0].name, "ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥")
    }
}
