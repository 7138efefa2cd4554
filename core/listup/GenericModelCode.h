// The two generic entries of the model table, "unknown" and "disconnect".
// With one of them current, the list-ups over parameter set 2 take the model
// that the listed data's serial number names.
#pragma once

#include <string>

class TZUFIniFile;
struct TModelData;

constexpr int MODEL_CODE_UNKNOWN = 110;
constexpr int MODEL_CODE_DISCONNECT = 109;
bool IsGenericModelCode(int modelCode);

// The model whose numbers a list-up uses: the current model, or, when the
// current model is generic, the model map's entry of modelName (the model the
// listed data's serial number names). nullptr when that entry is missing.
// Never changes the map.
const TModelData* ListedModelOf(const TZUFIniFile& settings, const std::string& modelName);
