#pragma once

// The models the current slide watches, and the slide itself, for tests of what reads it.
#include "slide/CurrentSlide.h"
#include "view_model/DropdownModel.h"
#include "view_model/MyModel.h"
#include "view_model/page2viewModel.h"

struct SlideDesk {
  page2viewModel slide;
  MyModel look;
  DropdownModel dropdown;
  CurrentSlide current{{&slide, &look, &dropdown}};
};
