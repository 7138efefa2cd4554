// The parameter records of the sample printer (SamplePrinter.h): the rows of
// the list-up record tables (ListUpRecords.h) as a printer of one model holds
// them, with values such a printer holds. A table names some IDs more than
// once, for different builders and at different sizes; the printer holds each
// as the model's builders read it. So the model's listings run over
// Snapshot(), and the first reading of an ID takes a record of the size it
// asks for (of any size when it asks for none): one offered for it first, then
// a row of the model's own groups, in their order, then of the frames, then of
// any group; among rows of one group the last. IDs no listing reads take the
// rows of the frames and of the log table. Besides the tables' rows, the
// printer holds the few records that a builder reads at a second size, which
// the benchmarks' images (one record per ID) leave at the tables' first
// (SecondSizeRecords).
#pragma once

#include "ListUpRecords.h"

#include "listup/RecordView.h"
#include "param/ParamRecord.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The rows of the records that a model's builders read at a second size: the
// sample printer's own table (SecondSizeRecords.cpp), grouped as the tables'.
const std::vector<TListUpRecord>& SecondSizeRecords();

class TSampleRecords {
public:
    // model: the facts of the model whose values the rows take; groups: the
    // groups of the model's builders.
    TSampleRecords(const TSampleModel& model, std::vector<std::string> groups);

    // A record the printer holds whatever a listing reads (serial number, model code, ...).
    void Hold(uint16_t id, std::vector<uint8_t> data);
    // A record the printer holds when a reading asks for it at its size, before any row.
    void Offer(uint16_t id, std::vector<uint8_t> data);
    // The readings, as a fetch and as a listing's snapshot (which does not read
    // the set it is handed).
    TRecordFetch Fetch();
    TRecordSnapshot Snapshot();
    // The records held and read, then those of the frames and the log table
    // that no listing read, in ID order.
    TParamRecordList Records() const;

    // The data of record k of a row for the model: its sample, else its text
    // zero-filled to its size, else small numbers, as a printer that is set up
    // holds them; steps: numbers of an alignment, which the lines show in
    // fortieths.
    static std::vector<uint8_t> SampleData(const TSampleModel& model, const TListUpRecord& row, int k, size_t size,
                                           bool steps);

private:
    // A reading: the main window's fetch results (0 found, 1 no such ID, 2 another size).
    int Read(uint16_t id, size_t size, TBytes& out);
    // A row's size for the model (0: the model holds none) and its
    // preference: its group's place among the model's, the frames, any.
    size_t SizeOf(const TListUpRecord& row) const;
    int RankOf(const TListUpRecord& row) const;

    TSampleModel model_;
    std::vector<std::string> groups_;
    std::map<uint16_t, std::vector<std::vector<uint8_t>>> offered_;  // in the order offered
    std::map<uint16_t, std::vector<uint8_t>> taken_;                 // held and read
};
