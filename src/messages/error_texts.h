// The texts of a thread's error object: all that its ErrorInfoTexts holds, else its one description.
#pragma once

#include <vector>

#include "com.h"
#include "kvcore/bstring.h"

namespace tald {

struct ErrorTexts {
  std::vector<BString> texts;
  bool itemised = false;  // the object answered ErrorInfoTexts

  // An object without the itemised texts always offers its description, even an empty one.
  bool offered() const { return itemised ? !texts.empty() : true; }
};

ErrorTexts ReadErrorTexts(IErrorInfo* error);

}  // namespace tald
