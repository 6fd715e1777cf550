#include "host/class_table.h"

#include <array>

#include "host/json/json_objects.h"

namespace tald::host {

namespace {
// Each class joins by its row here.
constexpr std::array kClasses{
    Plain<json::JsonObject>(u"JSONObject"),
    Plain<json::JsonArray>(u"JSONArray"),
};
}  // namespace

std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
