#pragma once

#include <QJsonObject>
#include <QString>

#include "app/slide/SlideLayout.h"
#include "app/slide/SlideSnapshot.h"

// The slide as the browser pages draw it: its kind, texts, which rows show, alignment, its layout
// (LaidOutSlide::toJson, colours as CSS colours), the address of its background ("" for none)
// and whether the page draws black in its place (the output blacked out).
QJsonObject slideForPages(const SlideSnapshot& slide, const LaidOutSlide& layout,
                          const QString& backgroundAddress, bool black);

// The slide for other programs: {"kind": "line"|"announcement"|"blank", "gurmukhi",
// "translation", "transliteration", "teeka", "next", "announcement"}; a row the slide does not
// show is null.
QJsonObject slideAsText(const SlideSnapshot& slide);
