// The planted test program of the check of stable test names
// (stable_test_names.sh): a suite of each kind of name the check refuses,
// and one of the names it takes, listed one suite at a time through
// GTEST_FILTER. AddressNamed prints its parameter as a pointer
// ("# GetParam() = 0x55d0a1b2c3d0"), BytesNamed as its bytes ("8-byte object
// <...>"), MovingNamed names its case after the process, so that the name is
// not the same from one listing to the next; CaseNamed prints its case by its
// name and names its test after it, as the project's tests do, beside a typed
// test and a plain one; HexParse prints its case as the hexadecimal word it
// reads, in upper or lower case as it reads it ("# GetParam() = 0xDEADBEEF",
// "0xdeadbeef", "0x1f2e3d"), which is the same in every listing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <ios>
#include <sstream>
#include <string>

namespace StableNamesFixture {

const int kValue = 1;

class AddressNamed : public testing::TestWithParam<const int*> {};

TEST_P(AddressNamed, IsNamed)
{
    EXPECT_EQ(*GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pointer, AddressNamed, testing::Values(&kValue));

struct TBytes {
    const int* Value;
};

class BytesNamed : public testing::TestWithParam<TBytes> {};

TEST_P(BytesNamed, IsNamed)
{
    EXPECT_EQ(*GetParam().Value, 1);
}

INSTANTIATE_TEST_SUITE_P(Bytes, BytesNamed, testing::Values(TBytes{&kValue}));

class MovingNamed : public testing::TestWithParam<int> {};

TEST_P(MovingNamed, IsNamed)
{
    EXPECT_EQ(GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Process, MovingNamed, testing::Values(1),
                         [](const testing::TestParamInfo<int>&) { return "Run" + std::to_string(::getpid()); });

struct TCase {
    const char* Name;
    const int* Value;
};

void PrintTo(const TCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.Name);
}

class CaseNamed : public testing::TestWithParam<TCase> {};

TEST_P(CaseNamed, IsNamed)
{
    EXPECT_EQ(*GetParam().Value, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseNamed, testing::Values(TCase{"TheFirst", &kValue}, TCase{"TheSecond", &kValue}),
                         [](const testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

template <typename T>
class CaseNamedTyped : public testing::Test {};

using TTypes = testing::Types<int, double>;
TYPED_TEST_SUITE(CaseNamedTyped, TTypes);

TYPED_TEST(CaseNamedTyped, IsNamed)
{
    EXPECT_EQ(TypeParam(1), 1);
}

TEST(CaseNamedPlain, IsNamed)
{
    EXPECT_EQ(kValue, 1);
}

struct THexCase {
    const char* Name;
    const char* Text;
    uint32_t Word;
    bool Lower = false;  // printed in lower case
};

void PrintTo(const THexCase& c, std::ostream* out)
{
    *out << "0x" << (c.Lower ? std::nouppercase : std::uppercase) << std::hex << c.Word;
}

class HexParse : public testing::TestWithParam<THexCase> {};

TEST_P(HexParse, Reads)
{
    uint32_t word = 0;
    std::istringstream(GetParam().Text) >> std::hex >> word;
    EXPECT_EQ(word, GetParam().Word);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexParse,
                         testing::Values(THexCase{"Word", "DEADBEEF", 0xDEADBEEF},
                                         THexCase{"LowerWord", "deadbeef", 0xDEADBEEF, true},
                                         THexCase{"LowerShortWord", "1f2e3d", 0x1F2E3D, true}),
                         [](const testing::TestParamInfo<THexCase>& info) { return std::string(info.param.Name); });

}  // namespace StableNamesFixture
