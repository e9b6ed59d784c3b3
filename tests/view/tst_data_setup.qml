import QtQuick
import QtTest

// The screen tests' shared setup: the models are installed and the fixture data loads.
TestCase {
    name: "DataSetup"

    function test_models_and_fixture_are_ready() {
        compare(PageViewModel.searchText, "")
        compare(page2viewModel.lineNo, 0)
        tryVerify(() => VarselHandler.banisLoaded, 5000)
        let lines = null
        VarselHandler.getAllShabad("10", list => lines = list)
        tryVerify(() => lines !== null, 5000)
        compare(lines.length, 3)
        compare(lines[0].name, "ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥")
    }
}
