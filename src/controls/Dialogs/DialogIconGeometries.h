#pragma once

#include <QPainterPath>

namespace orbalt {

// The three drawings of the message dialogs, each a ring about 129 across centred near
// (82, 82) with its symbol inside, as one filled shape: a cross (error), an i
// (information) and a question mark (question).
class DialogIconGeometries {
public:
    static QPainterPath Error();
    static QPainterPath Information();
    static QPainterPath Question();
};

}  // namespace orbalt
