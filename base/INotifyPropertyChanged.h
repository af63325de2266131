#pragma once

#include "base/Event.h"
#include "base/PropertyChangedEventArgs.h"

namespace Base {

// An object that announces every change of its properties, naming the property.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;
    virtual Event<PropertyChangedEventArgs>& PropertyChanged() = 0;
};

} // namespace Base
