// The shared English option lists of the older families' menu-setup lists.
#include "listup/setup/SetupOptionLists.h"

bool IsJapaneseLanguage(const std::string& language)
{
    return language == "Japanese";
}

TOptionList PickList(const TBilingualList& list, bool japanese)
{
    return japanese ? list.Japanese : list.English;
}

const char* PickText(const char* japanese, const char* english, bool useJapanese)
{
    return useJapanese ? japanese : english;
}

std::string GetOptionName(TOptionList list, uint64_t value)
{
    // With OffOnNames, 1 gives "On" and 5 gives "5".
    return GetOptionName(list, value, std::to_string(value));
}

std::string GetOptionName(TOptionList list, uint64_t value, const std::string& pastList)
{
    // The size test must come first, as a span does not check its index. A null entry inside the
    // list also falls back to pastList, so null never reaches the std::string.
    if (value < list.size() && list[value])
        return list[value];
    return pastList;
}

