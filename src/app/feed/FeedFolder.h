#pragma once

#include <QString>

// The folders the live feed files and the service log are written into.
namespace FeedFolder {

// <the app's data folder>/name: "~/.local/share/Tarvik/Tarvik/live-feed" on Linux.
QString underAppData(const QString& name);

// Makes folder when it is missing and shows it in the system's file manager; false (logged)
// when it could not be made or shown.
bool open(const QString& folder);

}  // namespace FeedFolder
