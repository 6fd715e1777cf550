// Where the message files are and how a manager reads them.
//
// Each resource root contributes the directories help/<lang>-<country>/<relative>, help/<lang>/<relative> and
// help/<relative> (under its Resources directory when it has one), in that order and as far as they exist.
// The roots are the install directory, the directories that objects of the resource-directory category name,
// and those that the resource-root service names. Roots and resolved directories are worked out once per
// process, whichever thread asks first.
#pragma once

#include <string_view>
#include <vector>

#include "com.h"
#include "kvcore/string.h"
#include "messages/catalog_table.h"

namespace tald {

// The product's install directory: the configured one, else the directory above the one that holds this
// library (its bin or lib directory). Empty when neither is known; then it is worked out again next time.
String InstallDirectory();

// The directories, in the order their files are read, that hold files of the relative directory.
std::vector<String> FindResourceDirectories(std::u16string_view relative);

// The relative directory of the geoprocessing message files, with this system's separator.
String MessageDirectory();

// Reads every "*.xml" file of the message directories into the catalogue. A file that can't be loaded ends the
// read with its failure; what earlier files gave stays.
HRESULT LoadMessageCatalog(MessageCatalog& catalog);

// Adds the records of one message file to the catalogue; S_FALSE, and nothing added, when it is no XML document.
HRESULT ReadMessageFile(IStream* file, MessageCatalog& catalog);

}  // namespace tald
