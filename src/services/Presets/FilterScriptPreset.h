/*
 * Pairs a preset's name with an observable filter text and declares its JSON form. Name and
 * default mark live in IPreset, so only the text is held here.
 */
#pragma once

#include <memory>

#include "services/Presets/IPreset.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A named filter expression, stored as typed.
class FilterScriptPreset final : public IPreset {
    Q_OBJECT
    Q_PROPERTY(QString FilterScript READ FilterScript WRITE SetFilterScript NOTIFY FilterScriptChanged)

public:
    FilterScriptPreset(QString name, QString filterScript) : IPreset(std::move(name)), filterScript_(std::move(filterScript)) {}

    const QString& FilterScript() const { return filterScript_; }
    // Goes through SetProperty so that FilterScriptChanged can tell bound views of a new text;
    // assigning filterScript_ directly would bypass that.
    void SetFilterScript(const QString& filterScript)
    {
        SetProperty(filterScript_, filterScript, &FilterScriptPreset::FilterScriptChanged, "FilterScript");
    }

    // The stored form: "Name", "FilterScript", "IsDefault".
    void WriteJson(JsonWriter& writer) const;
    static std::shared_ptr<FilterScriptPreset> ReadJson(JsonReader& reader);

signals:
    void FilterScriptChanged();

private:
    QString filterScript_;
};

}  // namespace orbalt
