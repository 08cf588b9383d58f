#pragma once

#include "services/Collections/ObservableCollection.h"

namespace orbalt {

// An observable collection of observable objects that also announces a property change of any
// of its items as a change of the whole list (CollectionChanged with Reset), so that the view
// model that owns an editable list (numbers, ticked bodies) learns of every edit. The view sees
// only the row that changed. An item taken out of the list is no longer followed.
template <typename T>
class ObservantCollection : public ObservableCollection<T> {
public:
    using ObservableCollection<T>::ObservableCollection;

protected:
    void ItemPropertyChanged(int row) override
    {
        ObservableCollection<T>::ItemPropertyChanged(row);
        emit this->CollectionChanged(ObservableListModel::Action::Reset);
    }
};

}  // namespace orbalt
