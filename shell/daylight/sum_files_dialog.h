// The summary-files dialog: the energy summary files (.sum) that the
// energy-plot program shows, with a plot title and client. The daylight
// shell and the Radiance shell each keep one; when it comes back with its
// completion event the owner takes it off the screen and runs the energy
// plot with GetValues. The list keeps its entries from one plot to the next.
// Layout: sum_files_dialog.res.
#pragma once
#include <cstdint>
#include <string>

#include "shell/core/dialog.h"
#include "shell/daylight/link_runs.h"

class DIRECTORY_SERVICE;
class UIW_VT_LIST;

// Button flags of a list entry.
constexpr int kSumEntryButtonFlags = 0x40;

class DLG_SHOW_SUM_FILES : public MV_DIALOG {
public:
    explicit DLG_SHOW_SUM_FILES(UI_WINDOW_OBJECT* owner);
    ~DLG_SHOW_SUM_FILES() override;

    // DIALOG_OK and SUM_FILES_PLOT: the title and client from their fields,
    // then the completion event to the owner. DIALOG_CANCEL and Esc: closes.
    // SUM_FILES_ADD: the summary-file dialog, whose path becomes a new last
    // entry. SUM_FILES_REMOVE: the list's current entry is taken out (nothing
    // without one).
    int HandleEvent(const UI_EVENT& event) override;

    // The title and client of the last OK, and the entries' texts in list order.
    void GetValues(SHOW_SUM_FILES_VALUES& values) const;
    uint16_t EntryCount() const { return entry_count_; }

    DIRECTORY_SERVICE* SummaryFileDialog() const { return file_dialog_; }
    UIW_VT_LIST* SummaryList() const;

private:
    void AddEntry(const std::string& path);
    void RemoveCurrentEntry();
    void Refresh(UIW_VT_LIST* list);

    uint16_t entry_count_ = 0;
    std::string client_;
    std::string title_;
    DIRECTORY_SERVICE* file_dialog_ = nullptr;
};
