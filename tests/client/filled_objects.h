// Objects of the table with their properties set, for tests that want a stored form with something in it: each
// interface a filler knows is given values, the rest keep their defaults. Held values are filled objects too,
// and each typed collection holds one filled item.
#pragma once

#include <cstdint>

#include "com_client.h"

namespace tald::test {

// A new object of the class, filled through every interface it answers that a filler knows; null when creation
// fails. What an object refuses to take is left as it was. `answers`, when given, receives a digest of what every
// creation and put answered on the way, in order (an argument that could not be made counts as E_OUTOFMEMORY):
// two fills that met the same answers give the same digest.
ComPtr<IUnknown> FilledObject(const CLSID& clsid, uint64_t* answers = nullptr);

}  // namespace tald::test
