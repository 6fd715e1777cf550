#include "values/schema/sequence.h"

#include "support/describe.h"

namespace tald {

// Only what the JSON form carries is described.
HRESULT GPSequence::Describe(BSTR name, VARIANT* value) {
  return DescribeProperty(name, value, Described{c_name, name_}, Described{c_currentValueSequence, current_value_},
                          Described{c_incrementValueSequence, increment_value_});
}

}  // namespace tald
