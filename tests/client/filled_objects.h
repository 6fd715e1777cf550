// Objects of the table with their properties set, for tests that want a stored form with something in it: each
// interface a filler knows is given values, the rest keep their defaults. Held values are filled objects too,
// and each typed collection holds one filled item.
#pragma once

#include "com_client.h"

namespace tald::test {

// A new object of the class, filled through every interface it answers that a filler knows; null when creation
// fails. What an object refuses to take is left as it was.
ComPtr<IUnknown> FilledObject(const CLSID& clsid);

}  // namespace tald::test
