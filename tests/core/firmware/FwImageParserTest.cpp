#include "core/firmware/FwImageBuilder.h"
#include "firmware/FwImageFormat.h"
#include "firmware/FwInstallFunction.h"

#include <gtest/gtest.h>

#include <chrono>

namespace FwImageParserTest {

using namespace fwimage;

int Parse(const std::vector<uint8_t>& image, fwf_binary_record& rec)
{
    return TFwInstallFunction::ParseInstallFile(image, rec);
}

std::vector<uint8_t> Bytes(const char* s)
{
    return std::vector<uint8_t>(s, s + 4);
}

TEST(FwImageParser, TrailerTagIsPinned)
{
    // Images with a version trailer already in the field carry this tag; it
    // must never change.
    const std::array<uint8_t, 4> pinned = {0x57, 0x56, 0x54, 0x32};
    EXPECT_EQ(kTrailerTag, pinned);
}

TEST(FwImageParser, AcceptsWellFormedImagesOfBothTypes)
{
    struct Case { const char* name; TFwImageBuilder builder; int8_t type; };
    const std::vector<Case> cases = {
        {"no entries", TFwImageBuilder(), kImagePlain},
        {"one entry", TFwImageBuilder().Entry(100), kImagePlain},
        {"three entries", TFwImageBuilder().Entry(10).Entry(0).Entry(300, 7), kImagePlain},
        {"trailer, no entries", TFwImageBuilder().Version("123"), kImageWithTrailer},
        {"trailer, one entry", TFwImageBuilder().Entry(64).Version("123"), kImageWithTrailer},
        {"trailer, two entries", TFwImageBuilder().Entry(5).Entry(9).Version("4567"), kImageWithTrailer},
        {"trailer, four entries",
         TFwImageBuilder().Entry(1).Entry(1000).Entry(3).Entry(17).Version("210"), kImageWithTrailer},
    };
    for (const auto& c : cases) {
        fwf_binary_record rec;
        const auto image = TFwImageBuilder(c.builder).ModuleId(0x31200305).Build();
        EXPECT_EQ(Parse(image, rec), kParseOk) << c.name;
        EXPECT_EQ(rec.image_type, c.type) << c.name;
        EXPECT_EQ(rec.module_id, (std::vector<uint8_t>{0x31, 0x20, 0x03, 0x05})) << c.name;
    }
}

TEST(FwImageParser, VersionTextComesFromTheTrailer)
{
    fwf_binary_record rec;
    ASSERT_EQ(Parse(TFwImageBuilder().Entry(20).Entry(30).Version("123").Build(), rec), kParseOk);
    EXPECT_EQ(rec.version_text, (std::vector<uint8_t>{'1', '2', '3', 0}));
    ASSERT_EQ(Parse(TFwImageBuilder().Entry(20).Version("1234").Build(), rec), kParseOk);
    EXPECT_EQ(rec.version_text, Bytes("1234"));
}

TEST(FwImageParser, SmallestImageIsPlain)
{
    // "JMON", module bytes, their sum as checksum, no entries: the last four
    // bytes unmask to the checksum, which is not the trailer tag.
    const std::vector<uint8_t> image = {'J', 'M', 'O', 'N', 1, 2, 3, 4, 0, 0, 0, 10, 0, 0, 0, 0};
    fwf_binary_record rec;
    EXPECT_EQ(Parse(image, rec), kParseOk);
    EXPECT_EQ(rec.image_type, kImagePlain);
}

TEST(FwImageParser, ShortImageKeepsTheRecordType)
{
    fwf_binary_record rec;
    rec.image_type = 2;
    rec.module_id = {9, 9};
    rec.version_text = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Parse(std::vector<uint8_t>(15, 0), rec), kParseTooShort);
    EXPECT_EQ(rec.image_type, 2);
    EXPECT_EQ(rec.module_id, (std::vector<uint8_t>{9, 9, 0, 0}));
    EXPECT_EQ(rec.version_text, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(Parse({}, rec), kParseTooShort);
}

TEST(FwImageParser, BrokenFramesGiveTheirCodes)
{
    const auto plain = TFwImageBuilder().Entry(40).Entry(12).Build();
    const auto withTrailer = TFwImageBuilder().Entry(40).Entry(12).Version("150").Build();

    struct Case { const char* name; std::vector<uint8_t> image; int result; int8_t type; };
    std::vector<Case> cases;

    auto badMagic = plain;
    badMagic[1] = 'X';
    cases.push_back({"wrong magic, table fits", badMagic, kParseBadMagic, kImagePlain});

    auto badMagicOverrun = TFwImageBuilder().Entry(4).EntryCount(3).Build();
    badMagicOverrun[0] = 'Z';
    cases.push_back({"wrong magic, table overruns", badMagicOverrun, kParseTableOverrun, kImageOverrun});

    auto dataByte = plain;
    dataByte[16 + 8 + 5] ^= 0x40;
    cases.push_back({"data byte changed", dataByte, kParseBadSum, kImagePlain});

    auto headerWord = plain;
    headerWord[16] ^= 0x01;
    cases.push_back({"entry header word changed", headerWord, kParseBadSum, kImagePlain});

    auto shortened = plain;
    shortened.pop_back();
    cases.push_back({"last data byte removed", shortened, kParseBadSize, kImagePlain});

    auto grown = plain;
    grown.push_back(0);
    cases.push_back({"byte appended", grown, kParseBadSize, kImagePlain});

    auto untagged = withTrailer;
    untagged.back() ^= 0x01;
    cases.push_back({"trailer tag altered", untagged, kParseBadSize, kImagePlain});

    auto trailerVersion = withTrailer;
    trailerVersion[trailerVersion.size() - 8] ^= 0x01;
    cases.push_back({"trailer version altered", trailerVersion, kParseOk, kImageWithTrailer});

    auto bodyOfTrailerImage = withTrailer;
    bodyOfTrailerImage[30] ^= 0x10;
    cases.push_back({"trailer image data changed", bodyOfTrailerImage, kParseBadSum, kImageWithTrailer});

    cases.push_back({"count far beyond the entries",
                     TFwImageBuilder().Entry(8).Entry(8).EntryCount(1000000).Build(), kParseTableOverrun,
                     kImageOverrun});

    for (const auto& c : cases) {
        fwf_binary_record rec;
        EXPECT_EQ(Parse(c.image, rec), c.result) << c.name;
        EXPECT_EQ(rec.image_type, c.type) << c.name;
    }
}

TEST(FwImageParser, TrailerMaskFollowsTheSecondToLastEntry)
{
    // Word 2 is masked with C alone for one entry and with the first entry's
    // length plus C for two; computed here by hand, not by the builder.
    for (size_t count : {1u, 2u}) {
        TFwImageBuilder b;
        b.Entry(11, 3);
        if (count == 2)
            b.Entry(5, 9);
        auto image = b.Body();
        const uint32_t c = ReadBe32(&image[8]);
        const uint32_t lengths = count == 2 ? 16 : 11;
        const uint32_t maskB = (count == 2 ? 11u : 0u) + c;
        uint8_t w[8];
        WriteBe32(w, ReadBe32(reinterpret_cast<const uint8_t*>("98\0\0")) ^ (lengths + c));
        WriteBe32(w + 4, ReadBe32(kTrailerTag.data()) ^ maskB);
        image.insert(image.end(), w, w + 8);
        fwf_binary_record rec;
        EXPECT_EQ(Parse(image, rec), kParseOk) << count;
        EXPECT_EQ(rec.image_type, kImageWithTrailer) << count;
        EXPECT_EQ(rec.version_text, (std::vector<uint8_t>{'9', '8', 0, 0})) << count;
    }
}

TEST(FwImageParser, TableReachingIntoTheTrailerIsASizeError)
{
    // One more entry announced than the body holds: its length field is the
    // trailer's second word. The whole image walks, the body does not.
    TFwImageBuilder b;
    b.Entry(6).Entry(10).EntryCount(3);
    auto image = b.Body();
    const uint32_t c = ReadBe32(&image[8]);
    uint8_t w[8] = {1, 2, 3, 4};
    WriteBe32(w + 4, ReadBe32(kTrailerTag.data()) ^ (10 + c));
    image.insert(image.end(), w, w + 8);
    fwf_binary_record rec;
    EXPECT_EQ(Parse(image, rec), kParseBadSize);
    EXPECT_EQ(rec.image_type, kImageWithTrailer);
}

TEST(FwImageParser, LengthsThatWrapEndTheWalkAtOnce)
{
    // An entry length that moves the position back to the same entry in
    // 32-bit arithmetic, with the largest count: the walk must stop at once.
    std::vector<uint8_t> image = {'J', 'M', 'O', 'N', 0, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF8, 0, 0, 0, 0};
    for (uint32_t back : {0xFFFFFFF8u, 0xFFFFFFF0u, 0xFFFFFFFFu, 0x80000000u}) {
        WriteBe32(&image[20], back);
        fwf_binary_record rec;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Parse(image, rec), kParseTableOverrun) << back;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
}

TEST(FwImageParser, ReusedRecordKeepsAnEarlierVersion)
{
    fwf_binary_record rec;
    ASSERT_EQ(Parse(TFwImageBuilder().Entry(3).Version("321").Build(), rec), kParseOk);
    ASSERT_EQ(Parse(TFwImageBuilder().ModuleId(0x20000000).Entry(3).Build(), rec), kParseOk);
    EXPECT_EQ(rec.image_type, kImagePlain);
    EXPECT_EQ(rec.version_text, (std::vector<uint8_t>{'3', '2', '1', 0}));
    EXPECT_EQ(rec.module_id, (std::vector<uint8_t>{0x20, 0, 0, 0}));
}

TEST(FwImageParser, ParserLeavesTheImageAlone)
{
    const auto image = TFwImageBuilder().Entry(33).Version("777").Build();
    const auto copy = image;
    fwf_binary_record rec;
    TFwInstallFunction::ParseInstallFile(image, rec);
    EXPECT_EQ(image, copy);
}

TEST(FwImageParser, ReadImageTrailerOnShortInputs)
{
    std::vector<uint8_t> word1;
    EXPECT_EQ(TFwInstallFunction::ReadImageTrailer(0, 0, {1, 2, 3}, word1), kImageOverrun);
    EXPECT_EQ(word1.size(), 4u);
    const auto image = TFwImageBuilder().Build();
    EXPECT_EQ(TFwInstallFunction::ReadImageTrailer(0, 1, image, word1), kImageOverrun);
}

}  // namespace FwImageParserTest
