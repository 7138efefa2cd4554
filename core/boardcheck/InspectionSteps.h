// The five steps of the main-board inspection, each as the parts the step
// frame runs (file choice, checks, work, texts): Step 1 installs the main
// firmware, Step 2 sends a backup parameter file, Step 3 sets the board's
// clock, Step 4 initialises the board's data and saves it to the PC, Step 5
// installs the board-inspection firmware after checking that the board was
// initialised. They work on the service functions' context: its settings,
// parameter sets 2 and 3, the error-history buffer and the printer services.
#pragma once

#include "boardcheck/InspectionProcedure.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TFunctionContext;

class TBoardInspectionSteps {
public:
    // serial: the serial field's text, read afresh; logFolder: the main
    // window's log folder.
    TBoardInspectionSteps(TFunctionContext& ctx, std::function<std::string()> serial,
                          std::function<std::string()> logFolder);

    TInspectionStep InstallMainFw();
    TInspectionStep SendBackupParams();
    TInspectionStep InstallDateTime();
    TInspectionStep InitBoardData();
    TInspectionStep InstallInspectionFw();
    // The step of a number, 1 to 5.
    TInspectionStep Step(int number);

    // Saves the board's error history and parameter set (received after the
    // erase) under the serial number in the model's board-data folder: 0 both
    // saved, 1 otherwise.
    int SaveBoardData();
    std::filesystem::path BoardDataFolder() const;

private:
    static TInspectionStep NewStep(int number, int busyKind, std::string title, std::string doneText);
    bool CheckLinkedBoard();
    // The open dialog in the folder of a setting, again until an existing
    // file is chosen: false when cancelled.
    bool ChooseFile(const std::string& caption, const std::string& filter, const std::string& folder);
    // Reads the chosen file: false when it cannot be read.
    bool ReadChosen(std::vector<uint8_t>& bytes) const;
    bool BoardMatchesModel(uint32_t& boardId);
    int GetRepeatingBusy(const std::string& file, int job);

    TFunctionContext& ctx_;
    std::function<std::string()> serial_;
    std::function<std::string()> logFolder_;
    std::string chosen_;
};

// Bits 20 to 27 of a measured module ID do not take part in a comparison.
constexpr uint32_t kModuleIdCompareMask = 0xF00FFFFF;

// An error history in its initialised state: "1(", two bytes not looked at,
// then 0xFF to the end. Shorter than four bytes counts as not initialised.
bool HistoryInitialised(const std::vector<uint8_t>& history);
// An error history whose first two bytes are "1(" (the header a saved history must have).
bool HistoryHeaderValid(const std::vector<uint8_t>& history);
