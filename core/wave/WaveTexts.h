// The waveform editor's fixed texts: its lists, row titles and boxes read the
// same in every language.
#pragma once

#include <array>

inline constexpr std::array<const char*, 4> kWaveHeadItems = {"ヘッド　１", "ヘッド　２", "ヘッド　３", "ヘッド　４"};
inline constexpr std::array<const char*, 2> kWaveNozzleItems = {"Ａノズル", "Ｂノズル"};
inline constexpr std::array<const char*, 7> kWaveTypeItems = {
    "印字開始準備波形", "印字終了準備波形", "印字波形　１",     "印字波形　２",
    "微振動波形　１",   "微振動波形　２",   "フラッシング波形",
};

// Titles of the grid's rows 0 to 7; rows 4 and 5 differ for model M-352.
inline constexpr std::array<const char*, 8> kWaveRowTitles = {
    "State No.", "Time[us]", "Voltage[V]", "LAT", "NCHG", "CH", "D_REC", "Common St.",
};
inline constexpr std::array<const char*, 8> kWaveRowTitlesM352 = {
    "State No.", "Time[us]", "Voltage[V]", "LAT", "ENB", "TENBS", "D_REC", "Common St.",
};

// A selector or the SP data is empty when the grid is read.
inline constexpr const char* kWaveTextIncomplete = "設定不足です。";
inline constexpr const char* kWaveTextErrorCaption = "エラー";

// A cell that does not convert; %s is the cell's text.
inline constexpr const char* kWaveTextNotInteger = "'%s' は整数ではありません";
inline constexpr const char* kWaveTextNotDecimal = "'%s' は浮動小数点数ではありません";

// An image too short for its header or its states, or a record holding fewer
// states than its count.
inline constexpr const char* kWaveTextSizeError = "[WF] Waveform data size error";

// The editor's boxes.
inline constexpr const char* kWaveTextCaption = "吐出波形編集";
inline constexpr const char* kWaveTextChooseType = "波形タイプを選択してください。";
inline constexpr const char* kWaveTextResetQuestion = "現在入力されているデータは初期化されますがよろしいですか？";
inline constexpr const char* kWaveTextSure = "よろしいですか？";
inline constexpr const char* kWaveTextOpened = "吐出波形データの読み込みが完了しました。";
inline constexpr const char* kWaveTextSaved = "吐出波形データの保存が完了しました。";
inline constexpr const char* kWaveTextDownloaded = "吐出波形データの取得が完了しました。";
inline constexpr const char* kWaveTextUploaded = "吐出波形データの転送が完了しました。";
inline constexpr const char* kWaveTextNoTarget = "取得する波形を指定する情報が不足しています。";
// A .wfd file that cannot be read or written; %s is its path.
inline constexpr const char* kWaveTextReadError = "[WF] File read error : %s";
inline constexpr const char* kWaveTextWriteError = "[WF] File write error : %s";
