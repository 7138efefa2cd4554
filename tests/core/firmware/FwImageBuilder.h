// Builds firmware install images for tests from the image format: plain images
// (type 1) and images with a version trailer (type 2), with correct or
// deliberately broken frames, the 16-byte-header files of the panel
// application and the engine control files, and "inst.iq" files.
#pragma once

#include "firmware/FwImageFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct TFwTestEntry {
    uint32_t header_word = 0;
    std::vector<uint8_t> data;
};

class TFwImageBuilder {
public:
    TFwImageBuilder& ModuleId(uint32_t id) { moduleId_ = id; return *this; }
    TFwImageBuilder& Entry(std::vector<uint8_t> data, uint32_t headerWord = 0x00010000)
    {
        entries_.push_back({headerWord, std::move(data)});
        return *this;
    }
    // An entry of n bytes counting up from seed.
    TFwImageBuilder& Entry(size_t n, uint8_t seed = 1)
    {
        std::vector<uint8_t> d(n);
        for (size_t i = 0; i < n; ++i)
            d[i] = uint8_t(seed + i);
        return Entry(std::move(d));
    }
    // Makes a type-2 image whose trailer carries this version text (up to 4
    // characters, padded with zero bytes).
    TFwImageBuilder& Version(const std::string& text)
    {
        version_ = text;
        trailer_ = true;
        return *this;
    }
    // Overrides the entry count written in the header (the entries stay).
    TFwImageBuilder& EntryCount(uint32_t n) { entryCount_ = n; countSet_ = true; return *this; }

    // The body alone (header and entries) with its checksum.
    std::vector<uint8_t> Body() const
    {
        std::vector<uint8_t> b(fwimage::kHeaderSize);
        std::copy(fwimage::kMagic.begin(), fwimage::kMagic.end(), b.begin());
        fwimage::WriteBe32(&b[4], moduleId_);
        fwimage::WriteBe32(&b[12], countSet_ ? entryCount_ : uint32_t(entries_.size()));
        for (const auto& e : entries_) {
            const size_t at = b.size();
            b.resize(at + 8 + e.data.size());
            fwimage::WriteBe32(&b[at], e.header_word);
            fwimage::WriteBe32(&b[at + 4], uint32_t(e.data.size()));
            std::copy(e.data.begin(), e.data.end(), b.begin() + long(at) + 8);
        }
        fwimage::WriteBe32(&b[8], Checksum(b));
        return b;
    }

    std::vector<uint8_t> Build() const
    {
        std::vector<uint8_t> image = Body();
        if (!trailer_)
            return image;
        const uint32_t c = fwimage::ReadBe32(&image[8]);
        uint32_t lengthSum = 0;
        for (const auto& e : entries_)
            lengthSum += uint32_t(e.data.size());
        const uint32_t secondLast =
            entries_.size() >= 2 ? uint32_t(entries_[entries_.size() - 2].data.size()) : 0;
        uint8_t maskA[4];
        uint8_t maskB[4];
        fwimage::WriteBe32(maskA, lengthSum + c);
        fwimage::WriteBe32(maskB, secondLast + c);
        for (size_t j = 0; j < 4; ++j)
            image.push_back(uint8_t((j < version_.size() ? uint8_t(version_[j]) : 0) ^ maskA[j]));
        for (size_t j = 0; j < 4; ++j)
            image.push_back(uint8_t(fwimage::kTrailerTag[j] ^ maskB[j]));
        return image;
    }

    // The byte sum of a body from offset 4, leaving out the checksum field.
    static uint32_t Checksum(const std::vector<uint8_t>& body)
    {
        uint32_t s = 0;
        for (size_t k = 4; k < body.size(); ++k)
            if (k < 8 || k > 11)
                s += body[k];
        return s;
    }

    // A file with the 16-byte header of the panel application (one part) or
    // of the engine control files (two parts): module ID, a word not read,
    // the part lengths, then the parts.
    static std::vector<uint8_t> HeaderFile(uint32_t moduleId, const std::vector<uint8_t>& part1,
                                           const std::vector<uint8_t>* part2 = nullptr)
    {
        std::vector<uint8_t> f(16);
        fwimage::WriteBe32(&f[0], moduleId);
        fwimage::WriteBe32(&f[4], 0xA5A5A5A5);
        fwimage::WriteBe32(&f[8], uint32_t(part1.size()));
        fwimage::WriteBe32(&f[12], part2 ? uint32_t(part2->size()) : 0x5A5A5A5A);
        f.insert(f.end(), part1.begin(), part1.end());
        if (part2)
            f.insert(f.end(), part2->begin(), part2->end());
        return f;
    }

    // An "inst.iq" file of 24 bytes (no second sub-controller text) or 32.
    static std::vector<uint8_t> InstIq(const std::string& mainVersion, const std::string& subVersion,
                                       uint32_t infoWord, const std::string* subVersion2 = nullptr)
    {
        std::vector<uint8_t> f(subVersion2 ? 32 : 24, 0);
        auto put = [&f](size_t at, const std::string& s) {
            for (size_t i = 0; i < s.size() && i < 6; ++i)
                f[at + i] = uint8_t(s[i]);
        };
        put(0, mainVersion);
        put(8, subVersion);
        if (subVersion2)
            put(16, *subVersion2);
        const size_t word = subVersion2 ? 24 : 16;
        fwimage::WriteBe32(&f[word], infoWord);
        fwimage::WriteBe32(&f[word + 4], 0xDEADBEEF);
        return f;
    }

private:
    uint32_t moduleId_ = 0x10000001;
    std::vector<TFwTestEntry> entries_;
    std::string version_;
    bool trailer_ = false;
    uint32_t entryCount_ = 0;
    bool countSet_ = false;
};
