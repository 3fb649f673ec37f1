#pragma once
// A small scene of engine nodes that the runner shows until a real application is plugged in:
// a coloured backdrop, a row of round creatures bobbing and turning, one fading in and out, and a
// ring that follows the touch. Touches and the back key are logged.

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace desktop {

engine::Scene* createDemoScene();

class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace desktop
