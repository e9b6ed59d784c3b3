#pragma once

// The models the current slide watches, and the slide itself, for tests of what reads it, with a
// small scripture to open: lines 8 to 10, line 10 the last; only line 8 has a Spanish translation
// and the further translators' texts.
#include <QVariantList>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/data/LineRef.h"
#include "app/settings/Preferences.h"
#include "app/slide/CurrentSlide.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"

inline LineRef fixtureLine(int id) {
  LineRecord line;
  const std::string n = std::to_string(id);
  line.id = n;
  line.name = "ਪੰਗਤੀ " + n;
  line.english = "English " + n;
  if (id == 8) {
    line.spanish = "Español " + n;
    line.english_manmohan = "Manmohan " + n;
    line.vishraams = "0;";
    line.punjabi_fareedkot = "ਫਰੀਦਕੋਟ " + n;
  }
  line.punjabi = "ਟੀਕਾ " + n;
  line.roman = "pangati " + n;
  line.devanagari = "पंगती " + n;
  line.shahmukhi = "پنگتی " + n;
  return LineRef(std::make_shared<const LineRecord>(std::move(line)));
}

// What a handler assigns for line id: that line and the one after it (itself when it is the last).
inline QVariantList slideLinesOf(int id) {
  return {QVariant::fromValue(fixtureLine(id)),
          QVariant::fromValue(fixtureLine(std::min(id + 1, 10)))};
}

struct SlideDesk {
  SlideContent slide;
  SlideLook look;
  Preferences preferences;
  CurrentSlide current{{&slide, &look, &preferences}};

  // A line opened as the handlers do: lineNo first, the looked-up lines after.
  void open(int id) {
    slide.setLineNo(id);
    slide.setSlideLines(slideLinesOf(id));
  }
};
