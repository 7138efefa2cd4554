// What the monitoring- and panel-information pages share of their sheets:
// the information panel under the page's prefix ("MN_") and the marks of a
// page that holds data.
#pragma once

#include <QString>

#include <initializer_list>

struct TInfoPanelRows;
struct TListInfoTexts;
class QWidget;
class TInfoPageHost;

// The ten row texts in their order, the four cells that change width fitted,
// the panel shown expanded.
void FillInfoPanel(QWidget* sheet, const QString& prefix, const TInfoPanelRows& rows);
// Resets the panel for received (true) or opened data and empties it.
void ResetInfoPanel(QWidget* sheet, const QString& prefix, bool received);
// The panel of a list page over parameter set 2: reset for received or
// opened data with its date title, then, while the page lists, its ten values.
void ShowListInfoPanel(QWidget* sheet, const QString& prefix, const TListInfoTexts& info, bool received, bool listed);
// Whether the page holds data: its title labels in the model's title colour
// (else grey) and its tab header label marked.
void MarkInfoPage(TInfoPageHost& host, QWidget* sheet, const char* tabCode, std::initializer_list<const char*> titles,
                  bool hasData);
