#pragma once

#include <array>

#include <QString>
#include <QWidget>

#include "controls/PresetCommands.h"

class QAbstractItemModel;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace orbalt {

class CalculatorTab;
class DateBoxPicker;
class DateDisplayCopyBox;
class NumericTextBox;
class PresetsFlyoutMenu;
class RefusalLine;

// The form the date calculator's three tabs share, bound to their shared core (CalculatorTab):
// the Receiver switch and the dates in a 70-pixel label column, then five rows. Where the rows'
// numbers are typed (Date Add, Time Factors) each row is a number box beside the date it reaches,
// the presets button in the first number's cell; where they are results (Date Range) each row is
// a label beside a read-only result with three decimals. The view disposes its tab when it goes,
// which stops the receiving of study dates.
class CalculatorTabView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorTabView)

public:
    static constexpr int RowCount = 5;

    // What a tab shows. Object names with "%1" take the row number, two digits.
    struct Setup {
        QString RootName;
        QString ReceiverName;
        QString StartDateName;
        QString EndDateName;  // none: the tab has no end date
        // Typed rows: the headings of the two columns, the boxes' names, and the presets
        // button's name, presets and commands.
        QString NumberHeading;
        QString DateHeading;
        QString NumberBoxName;
        QString DateBoxName;
        QString PresetsMenuName;
        QAbstractItemModel* Presets = nullptr;
        PresetCommands PresetsCommands;
        // Result rows (no number heading): the heading over the results and each row's label.
        QString ResultsHeading;
        std::array<QString, RowCount> ResultLabels;
    };

    ~CalculatorTabView() override;

    QCheckBox* ReceiverSwitch() const { return receiver_; }
    DateBoxPicker* StartDateBox() const { return startDate_; }
    // Null in a tab without an end date.
    DateBoxPicker* EndDateBox() const { return endDate_; }
    // Typed rows only (null otherwise).
    NumericTextBox* NumberBox(int row) const { return numbers_[static_cast<std::size_t>(row)]; }
    DateDisplayCopyBox* DateBox(int row) const { return dates_[static_cast<std::size_t>(row)]; }
    PresetsFlyoutMenu* PresetsMenu() const { return presetsMenu_; }
    // Result rows only (null otherwise).
    QLineEdit* Result(int row) const { return results_[static_cast<std::size_t>(row)]; }
    // Why a date or a number is refused, under the rows while one is.
    QLabel* RefusalText() const;

protected:
    // tab: made by the tab's view; the view takes it as its child.
    CalculatorTabView(CalculatorTab* tab, const Setup& setup, QWidget* parent);

    // Adds a row below the dates (the time unit of Date Add).
    void AddSettingRow(const QString& label, QWidget* control);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddTypedRows(QLayout* column, const Setup& setup);
    void AddResultRows(QLayout* column, const Setup& setup);
    void ShowReceiver();
    void ShowDates();
    void ShowNumber(int row);
    void ShowDate(int row);
    // Marks a typed row's box when its number reaches no date (CalculatorTab::NumberProblem).
    void ShowNumberRefusal(int row);
    // Marks the rows whose input a box refuses (CalculatorTab::SetRowRefused).
    void ShowRefusedRows();

    CalculatorTab* tab_;
    QGridLayout* settings_;
    int settingRows_ = 0;
    QCheckBox* receiver_;
    DateBoxPicker* startDate_;
    DateBoxPicker* endDate_ = nullptr;
    PresetsFlyoutMenu* presetsMenu_ = nullptr;
    std::array<NumericTextBox*, RowCount> numbers_{};
    std::array<DateDisplayCopyBox*, RowCount> dates_{};
    std::array<QLineEdit*, RowCount> results_{};
    RefusalLine* refusal_ = nullptr;
};

}  // namespace orbalt
