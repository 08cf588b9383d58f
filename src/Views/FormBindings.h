#pragma once

// How to use
// ----------
// The connections between a study form's controls and its study view model, kept together
// so that the form can drop every one of them when it stops showing the study (Cleanup):
//
//     bindings.OneWay(study, &StudyViewModel::IsLockedChanged, box, [=] { box->SetIsLocked(study->IsLocked()); });
//     bindings.Add(connect(box, &DateBoxPicker::DateTimeChanged, study, [=](auto date) { ... }));
//     bindings.Clear();
//
// OneWay applies the value at once and again on every change signal.

#include <vector>

#include <QObject>

namespace orbalt {

class FormBindings {
public:
    FormBindings() = default;
    FormBindings(const FormBindings&) = delete;
    FormBindings& operator=(const FormBindings&) = delete;
    ~FormBindings() { Clear(); }

    template <typename Sender, typename Signal, typename Apply>
    void OneWay(Sender* sender, Signal signal, QObject* context, Apply apply)
    {
        apply();
        connections_.push_back(QObject::connect(sender, signal, context, apply));
    }

    void Add(QMetaObject::Connection connection) { connections_.push_back(std::move(connection)); }

    void Clear()
    {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
        connections_.clear();
    }

    std::size_t Count() const { return connections_.size(); }

private:
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace orbalt
