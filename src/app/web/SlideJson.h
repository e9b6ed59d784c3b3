#pragma once

#include <QJsonObject>
#include <QString>

#include "app/slide/SlideSnapshot.h"

// The slide as the browser pages draw it: its kind, texts, which rows show, sizes, alignment,
// colours (CSS colours), the address of its background ("" for none) and whether the page draws
// black in its place (the output blacked out).
QJsonObject slideForPages(const SlideSnapshot& slide, const QString& backgroundAddress, bool black);

// The slide for other programs: {"kind": "line"|"announcement"|"blank", "gurmukhi",
// "translation", "transliteration", "teeka", "next", "announcement"}; a row the slide does not
// show is null.
QJsonObject slideAsText(const SlideSnapshot& slide);
