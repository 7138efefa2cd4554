#include "listup/loganalysis/ListUpPrintLog.h"

#include "common/BigEndian.h"
#include "common/Cp932.h"
#include "lang/MessageText.h"
#include "listup/DateText.h"
#include "listup/FixedTexts.h"
#include "listup/loganalysis/LogCardFrame.h"
#include "listup/loganalysis/LogCardTypes.h"
#include "listup/loganalysis/LogSlotRecords.h"

#include <algorithm>
#include <array>
#include <span>

namespace ListUpPrintLogLocal {

constexpr uint16_t kFirstRecord = 470;
constexpr int kPositions = 10;
constexpr size_t kRecordSize = 144;
constexpr uint32_t kUnset = 0xFFFFFFFF;
constexpr const char* kNotSupported = "非対応";

struct TPrintCode {
    uint8_t Code;
    const char* Text;
};

constexpr TPrintCode kDirections[] = {{1, "Uni-D"}, {2, "Bi-D"}, {3, "Uni-D(Reverce)"}};

constexpr TPrintCode kDotTypes[] = {{0, "データ幅"}, {1, "ノーマル"}, {2, "バリアブル"},
                                    {3, "ラージ"},   {4, "ミドル"},   {5, "スモール"}};

constexpr TPrintCode kDrawingModes[] = {
    {0, "Quality1"},         {1, "Quality2"},        {2, "Quality3"},       {3, "Quality4"},
    {10, "Superfine"},       {11, "Fine"},           {12, "Production"},    {13, "High Production"},
    {14, "Draft"},           {15, "Build Up"},       {16, "Draft Quality"}, {17, "Draft"},
    {18, "Speed"},           {19, "Super Quality"},  {20, "Banner Quality"}, {21, "Banner"},
    {100, "Graphics1"},      {101, "Graphics2"},     {102, "Graphics3"},    {103, "Graphics4"},
    {200, "Banner1"},        {201, "Banner2"},       {202, "Banner3"},      {203, "Banner4"},
    {240, "はやい"},         {241, "バランス"},      {242, "きれい"},       {250, "はやい"},
    {251, "きれい"},         {252, "高精細"},        {255, "Other"},
};

constexpr TPrintCode kLayerTypes[] = {
    {0, "オフ"},       {1, "アンダーレイ"}, {2, "オーバーレイ"}, {3, "３層"},         {10, "オフ"},
    {11, "オフ"},      {20, "アンダーレイ"}, {21, "オーバーレイ"}, {22, "アンダーレイ"}, {23, "オーバーレイ"},
    {24, "拡張３層"},  {25, "拡張３層"},    {30, "拡張３層"},     {31, "拡張３層"},     {32, "拡張３層"},
    {33, "拡張３層"},  {34, "拡張３層"},    {35, "拡張３層"},     {36, "拡張３層"},     {37, "拡張３層"},
    {38, "拡張３層"},  {40, "拡張３層"},    {50, "拡張３層"},     {51, "拡張３層"},     {52, "４層"},
    {53, "４層"},      {60, "５層"},
};

constexpr TPrintCode kEffects[] = {
    {0, "None1"},            {1, "None2"},           {2, "Wave1"},           {3, "Wave2"},
    {4, "Fuzz1"},            {5, "Fuzz2"},           {6, "Fine&Wave1"},      {7, "Fine&Wave2"},
    {8, "Fine&Fuzz1"},       {9, "Fine&Fuzz2"},      {10, "A-S.Fine&Wave"},  {11, "B-S.Fine&Wave"},
    {12, "Wow1"},            {13, "Wow2"},           {14, "Fine&Fuzz3"},     {15, "Fine&Fuzz4"},
    {16, "Fog1"},            {17, "Fog2"},           {18, "Fine&Fog1"},      {19, "Fine&Fog2"},
    {20, "None3"},           {21, "Wave3"},          {22, "Fuzz3"},          {23, "Fine&Wave3"},
    {24, "Fine&Fuzz5"},      {25, "Fine&Fuzz6"},     {26, "Wow3"},           {27, "Fog3"},
    {28, "Fine&Fog3"},       {30, "u-Plait UV1"},    {31, "u-Plait UV2"},    {32, "u-Plait UV3"},
    {33, "uPlaitEx1"},       {34, "uPlaitEx2"},      {35, "uPlaitEx3"},      {36, "u-Plait UVEx1"},
    {37, "u-Plait UVEx2"},   {38, "u-Plait UVEx3"},  {39, "u-Raster1"},      {40, "u-Raster2"},
    {41, "u-Raster3"},       {42, "u-Raster4"},      {43, "u-Raster5"},      {44, "u-Raster6"},
    {45, "u-Raster7"},       {46, "u-Raster8"},      {47, "u-Raster9"},      {48, "u-RasterExFast"},
    {49, "u-RasterFast"},    {50, "u-RasterFineX1"}, {51, "u-RasterFineX2"}, {52, "u-RasterFineX3"},
    {53, "u-RasterFineX4"},  {54, "u-RasterFineX5"}, {55, "u-RasterFine1"},  {56, "u-RasterFine2"},
    {57, "u-RasterFine3"},   {60, "Full1"},          {61, "Full2"},          {62, "Full3"},
    {63, "u-RasterFineL"},   {64, "u-RasterFineM"},  {65, "u-RasterFineH"},  {70, "u-Raster S1"},
    {71, "u-Raster S2"},     {72, "u-Raster S3"},    {100, "u-RasterEX"},    {255, "非表示"},
};

std::string CodeText(std::span<const TPrintCode> table, uint8_t code)
{
    const auto it = std::find_if(table.begin(), table.end(), [code](const TPrintCode& r) { return r.Code == code; });
    return it == table.end() ? std::string(kTextUnknown) : std::string(it->Text);
}

// A 32-bit field as the card shows it: signed.
std::string Signed(uint32_t value, const char* unit = "")
{
    return std::to_string(static_cast<int32_t>(value)) + unit;
}

std::string Number(int value, const char* unit)
{
    return std::to_string(value) + unit;
}

struct print_logdata {
    uint32_t print_count = 0;
    std::string start_text, end_text;
    uint32_t data_length = 0, printed_length = 0;
    int32_t data_width = 0, resolution_x = 0, resolution_y = 0, carriage_speed = 0;
    uint8_t passes_x = 0, passes_y = 0, direction = 0, effect = 0, dot_type = 0, drawing_mode = 0;
    uint8_t end_status = 0, user_definition = 0, layer_type = 0, end_detection = 0, agitation = 0, temperature = 0;
    std::array<uint32_t, 8> ink_consumption{};
    std::string account;
};

// The account: the 32 bytes less their trailing bytes below 33, from code
// page 932; a byte the code page does not map ends it.
std::string AccountText(const uint8_t* bytes)
{
    size_t length = 32;
    while (length > 0 && bytes[length - 1] < 33)
        --length;
    std::string text;
    Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), length), text);
    return text;
}

print_logdata Decode(const TLogCardFrame& page, const TBytes& r)
{
    const uint8_t* p = r.data();
    const auto dateTime = [&page](const uint8_t* d) {
        return page.LogDateTimeText(ReadBe16(d), d[2], d[3], d[4], d[5], d[6]);
    };
    print_logdata e;
    e.print_count = ReadBe32(p);
    e.start_text = dateTime(p + 36);
    e.end_text = dateTime(p + 44);
    e.data_length = ReadBe32(p + 52);
    e.printed_length = ReadBe32(p + 56);
    e.data_width = ReadBe16(p + 60);
    e.resolution_x = ReadBe16(p + 62);
    e.resolution_y = ReadBe16(p + 64);
    e.carriage_speed = ReadBe16(p + 66);
    e.passes_x = p[68];
    e.passes_y = p[69];
    e.direction = p[70];
    e.effect = p[71];
    e.dot_type = p[72];
    e.drawing_mode = p[73];
    e.end_status = p[74];
    e.user_definition = p[75];
    e.layer_type = p[76];
    e.end_detection = p[77];
    e.agitation = p[78];
    e.temperature = p[79];
    for (size_t k = 0; k < e.ink_consumption.size(); ++k)
        e.ink_consumption[k] = ReadBe32(p + 80 + 4 * k);
    e.account = AccountText(p + 112);
    return e;
}

std::string EndStatusText(uint8_t status)
{
    return status == 0 ? "正常" : status == 1 ? "キャンセル" : kTextUnknown;
}

std::string EndDetectionText(const std::string& model, uint8_t value)
{
    if (model != "CJ-7565" && model != "LQ-7512")
        return kNotSupported;
    return value == 0 ? "オフ" : value == 1 ? "オン" : kTextUnknown;
}

std::string AgitationText(const std::string& model, uint8_t flags)
{
    if (model != "IWL-7593HG")
        return kNotSupported;
    return std::string("印刷停止：") + (flags & 1 ? "オン" : "オフ") + "｜Ｗ撹拌警告：" + (flags & 2 ? "あり" : "なし") +
           "｜Ｃ撹拌警告：" + (flags & 4 ? "あり" : "なし");
}

std::string TemperatureText(const std::string& model, uint8_t degrees)
{
    if (model != "IWL-6974HY" && model != "IWL-7593HG")
        return kNotSupported;
    return Number(degrees, "°C");
}

std::vector<std::string> Cells(const print_logdata& e, int rowNumber, const std::string& model)
{
    std::vector<std::string> cells = {
        std::to_string(rowNumber),
        Signed(e.print_count) + GetMessageText(343),
        "非公開",
        e.start_text,
        e.end_text,
        Signed(e.data_length, "mm"),
        Signed(e.printed_length, "mm"),
        Number(e.data_width, "mm"),
        Number(e.resolution_x, "dpi"),
        Number(e.resolution_y, "dpi"),
        Number(e.carriage_speed, "cps"),
        Number(e.passes_x, "pass"),
        Number(e.passes_y, "pass"),
        CodeText(kDirections, e.direction),
        CodeText(kEffects, e.effect),
        CodeText(kDotTypes, e.dot_type),
        CodeText(kDrawingModes, e.drawing_mode),
        EndStatusText(e.end_status),
        "Type" + std::to_string(e.user_definition + 1),
        CodeText(kLayerTypes, e.layer_type),
        EndDetectionText(model, e.end_detection),
        AgitationText(model, e.agitation),
        TemperatureText(model, e.temperature),
    };
    for (uint32_t nl : e.ink_consumption)
        cells.push_back(InsertThousandsSeparators(Signed(nl)) + "nl");
    cells.push_back(e.account);
    return cells;
}

}  // namespace ListUpPrintLogLocal

int ListUpPrintLog(TLogCardFrame& page, const std::string& modelName, const TRecordView& records, bool)
{
    using ListUpPrintLogLocal::kPositions;
    using ListUpPrintLogLocal::kFirstRecord;
    using ListUpPrintLogLocal::kRecordSize;
    using ListUpPrintLogLocal::kUnset;
    using ListUpPrintLogLocal::print_logdata;
    using ListUpPrintLogLocal::Decode;
    using ListUpPrintLogLocal::Cells;
    std::array<TBytes, kPositions> raw;
    for (int p = 0; p < kPositions; ++p) {
        TBytes& r = raw[static_cast<size_t>(p)];
        if (records.Fetch()(static_cast<uint16_t>(kFirstRecord + p), 0, r) != 0)
            return 1;
        if (r.size() != kRecordSize)
            return 2;
        if (p == 0 && ReadBe32(r.data()) == kUnset)
            return 3;
    }

    std::array<print_logdata, kPositions> entries{};
    std::array<bool, kPositions> set{};
    std::vector<std::optional<uint64_t>> counts(kPositions);
    for (size_t p = 0; p < entries.size(); ++p) {
        set[p] = ReadBe32(raw[p].data()) != kUnset;
        if (set[p]) {
            entries[p] = Decode(page, raw[p]);
            counts[p] = entries[p].print_count;
        }
    }
    // A full ring starts at its oldest entry, by the print counts.
    const size_t start = OldestRingEntry(counts);

    TLogCardList& list = page.Lists[PRT];
    list.Clear();
    for (size_t d = 0; d < entries.size(); ++d) {
        const size_t p = (start + d) % entries.size();
        if (!set[p])
            break;
        TLogCardRow row;
        row.Data = static_cast<int64_t>(d + 1);
        row.SubItems = Cells(entries[p], static_cast<int>(d + 1), modelName);
        list.Rows.push_back(std::move(row));
    }
    page.AlphaSort(PRT);
    page.CountLabels["LA_PrtCntLabel"] = std::to_string(list.Rows.size()) + GetMessageText(317);
    return 0;
}
