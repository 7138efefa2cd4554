// The adjustment listing of model codes 64, 81 and 85, four heads H1 to H4:
// rear and edge VR, the head ranks, the UniD, BiD and Ccw tables of the speed
// 320 and a second speed (460, "240" when record 81 holds 3) in three drive
// modes and three rows, then margins, company code, maintenance settings and
// the servo gains. The three codes list alike; no line depends on firmware.
#include "listup/adjust/AdjustBuilderFrame.h"
#include "listup/adjust/AdjustFamilies.h"
#include "listup/adjust/AdjustRowFormat.h"

#include <array>
#include <string>
#include <vector>

namespace AdjustFamily64 {

// Head h (1 to 4) owns the record block from kFirstBlock + kHeadBlock x (h - 1); a table line
// of row r (1 to 3) reads from its block + the mode group's offset + r - 1 + the table's offset.
constexpr int kFirstBlock = 40000;
constexpr int kHeadBlock = 4000;
constexpr int kHeads = 4;
constexpr int kRows = 3;

struct TModeGroup {
    bool Second;  // the second speed: "460", or "240" when the record-81 value is 3
    const char* Mode;
    int Offset;
};
// In the order every table lists them within a row.
constexpr std::array<TModeGroup, 6> kModeGroups = {{
    {false, "VSD1", 100},
    {false, "VSD3", 0},
    {false, "VSD4", 50},
    {true, "VSD1", 700},
    {true, "VSD3", 500},
    {true, "VSD4", 550},
}};

// The three tables: UniD and Ccw lines per head, one BiD line over the four heads.
enum class TTable { UniD, BiD, Ccw };
struct TTableKind {
    TTable Table;
    const char* Kind;  // the label's first word, padded
    int Offset;
};
constexpr std::array<TTableKind, 3> kTables = {{
    {TTable::UniD, "UniD", 0},
    {TTable::BiD, "BiD ", 30},
    {TTable::Ccw, "Ccw ", 15},
}};
// The UniD line's Adj1 value above its base (heads H2 to H4).
constexpr int kAdj1Step = 12;
constexpr int kOmittedColumn = 2;

// Record 81 holding this names the second speed 240, else 460; its servo gains lie at 248 either way.
constexpr int kSpeed240Selector = 3;
constexpr int kServo320Base = 200;
constexpr int kServoSecondBase = 248;

class TFamily64Listing {
public:
    explicit TFamily64Listing(const TAdjustBuilderFrame& frame)
        : frame_(frame),
          columns_(frame.Model().LetteredColumns()),
          secondSpeed_(frame.Record81Value() == kSpeed240Selector ? 240 : 460),
          second_(std::to_string(secondSpeed_))
    {
    }

    void Run() const
    {
        frame_.AppendVrGainLines();
        frame_.AppendHeadRankLines(kHeadNRankLabels, false);
        for (const TTableKind& table : kTables)
            AppendTable(table);
        frame_.AppendMarginLines(25000);
        frame_.AppendCompanyCodeLine();
        frame_.AppendMaintenanceChoiceLines();
        frame_.AppendServoTable(
            TAdjustBuilderFrame::ServoSpeedRows({{320, kServo320Base}, {secondSpeed_, kServoSecondBase}}));
    }

private:
    const char* Speed(bool second) const { return second ? second_.c_str() : "320"; }

    // The table's column-head line, then for each row, mode group and (but for BiD) head one line.
    void AppendTable(const TTableKind& table) const
    {
        switch (table.Table) {
        case TTable::UniD:
            frame_.AppendColumnHeadLine(kColumnHeadIndent, kOmittedColumn, " Adj1");
            break;
        case TTable::BiD:
            frame_.AppendBiDHeadLine(kHeads);
            break;
        case TTable::Ccw:
            frame_.AppendColumnHeadLine(kColumnHeadIndent, kOmittedColumn, "");
            break;
        }
        const TRecordView& records = frame_.Records();
        std::string row;
        for (int r = 0; r < kRows; ++r)
            for (const TModeGroup& group : kModeGroups) {
                const int first = kFirstBlock + group.Offset + r + table.Offset;
                const auto label = [&](const std::string& head) {
                    return FormatFixed("%s %s %s %s -#%d- = ", table.Kind, Speed(group.Second), group.Mode,
                                       head.c_str(), r + 1);
                };
                if (table.Table == TTable::BiD) {
                    FormatBiDRowStrided(records, row, kHeads, "   ", kHeadBlock, 4, first);
                    frame_.AddAdjustLine(label("  ") + row);
                    continue;
                }
                for (int h = 0; h < kHeads; ++h) {
                    const int base = first + kHeadBlock * h;
                    if (table.Table == TTable::Ccw)
                        FormatCcwRowOmitCol2(records, row, columns_, 4, base);
                    else if (h == 0)
                        FormatUniDRowOmitCol2(records, row, columns_, 0, 0, 0, 4, base);
                    else
                        FormatUniDRowOmitCol2(records, row, columns_, 4, base + kAdj1Step, 1, 4, base);
                    frame_.AddAdjustLine(label("H" + std::to_string(h + 1)) + row);
                }
            }
    }

    const TAdjustBuilderFrame& frame_;
    int columns_;
    int secondSpeed_;
    std::string second_;
};

}  // namespace AdjustFamily64

bool ListUpFamily64(TAdjustListFrame& page, int modelCode, int serialRecordId, int serialRecordSize, int)
{
    return ListUpInFrame(page, modelCode, serialRecordId, serialRecordSize,
                         [](const TAdjustBuilderFrame& frame) { AdjustFamily64::TFamily64Listing(frame).Run(); });
}
