#pragma once

namespace orbalt {

// The two looks of the application. The stored theme setting names them "Light" and "Dark".
enum class ThemeVariant { Light, Dark };

}  // namespace orbalt
