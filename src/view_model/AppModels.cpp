/*
 * Gives the ten models as plain QObjects, nulls included, without output, browser or lastReading.
 * The includes are needed because a forward-declared class does not convert to QObject*.
 */
#include "view_model/AppModels.h"

#include "view_model/CustomKeyboardModel.h"
#include "view_model/CustombooksModel.h"
#include "view_model/DropdownModel.h"
#include "view_model/MyModel.h"
#include "view_model/NewbooksModel.h"
#include "view_model/Page3ViewProvider.h"
#include "view_model/PageViewModel.h"
#include "view_model/ViewContainerModel.h"
#include "view_model/ViewSingleModel.h"
#include "view_model/page2viewModel.h"

QList<QObject*> AppModels::list() const {
  return {page, reading, keyboard, container, books, newbooks, slide, single, look, dropdown};
}
