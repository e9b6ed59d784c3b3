import QtQuick

Item {
    id: settingLayout

    Accessible.role: Accessible.Dialog
    Accessible.name: "Settings"
}
