// The desktop program: the application object, handed to the desktop runner.

#include "desktop/demo_scene.h"
#include "desktop/desktop_runner.h"

int main(int argc, char** argv) {
    desktop::DemoApplication application;
    return desktop::runDesktop(application, argc, argv);
}
