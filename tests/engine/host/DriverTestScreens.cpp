/*
 * Two screen controllers whose buttons leave results that can be read back. On activation each one
 * finds its buttons by path and attaches listeners: a tap raises a counter and rewrites a label,
 * while the popup button adds the second screen to the navigator and that screen's close button
 * calls Close. Back, refocus and pause write to a status label on the first screen.
 */
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace nf {

// The screens of the driver's test scenes (content/Scenes/DriverTest.json, DriverPopup.json), shared by
// the host tests and the desktop run.
class DriverTestController final : public Controller {
    NF_COMPONENT(DriverTestController)
public:
    std::string SceneName() const override { return "DriverTest"; }
    void OnActive(std::any) override {
        OnClick("Canvas/TapButton", [this] {
            // The count goes to the label and to the TAPS preference, so the third tap leaves
            // "Taps: 3" on the button and 3 in the preferences.
            ++m_Taps;
            Label("Canvas/TapButton/TapButtonLabel").text = "Taps: " + std::to_string(m_Taps);
            Preferences::Instance().SetInt("TAPS", m_Taps);
            // The scene has to give this controller an AudioSource, since the result is used
            // directly.
            auto* source = GetComponent<AudioSource>();
            source->PlayOneShot(source->clip(), 0.5f);
        });
        OnClick("Canvas/PopupButton", [this] { ScreenNavigator::Of(world()).Add("DriverPopup"); });
    }
    void OnKeyBack() override { Status("Back pressed"); }
    void OnReFocus() override { Status("Refocused"); }
    void OnApplicationPause(bool paused) override {
        Status(paused ? "Paused" : "Resumed");
        Log::Info("{}", paused ? "DriverTest paused" : "DriverTest resumed");
    }

    // The path is resolved from this controller's transform and must lead to an object with a
    // Button, because each lookup is dereferenced at once. Renaming an object in the scene means
    // changing the path here too.
    void OnClick(const std::string& path, std::function<void()> fn) {
        transform().Find(path)->gameObject().GetComponent<Button>()->onClick.AddListener(*this, std::move(fn));
    }
    Text& Label(const std::string& path) { return *transform().Find(path)->gameObject().GetComponent<Text>(); }
    void Status(const std::string& text) { Label("Canvas/Status").text = text; }

private:
    int m_Taps = 0;
};
NF_REGISTER_COMPONENT(DriverTestController)

class DriverPopupController final : public Controller {
    NF_COMPONENT(DriverPopupController)
public:
    std::string SceneName() const override { return "DriverPopup"; }
    void OnActive(std::any) override {
        Button* tap = transform().Find("Canvas/TapButton")->gameObject().GetComponent<Button>();
        tap->onClick.AddListener(*this, [this] {
            ++m_Taps;
            transform().Find("Canvas/TapButton/TapButtonLabel")->gameObject().GetComponent<Text>()->text =
                "Popup taps: " + std::to_string(m_Taps);
        });
        Button* close = transform().Find("Canvas/CloseButton")->gameObject().GetComponent<Button>();
        close->onClick.AddListener(*this, [this] { ScreenNavigator::Of(world()).Close(); });
    }

private:
    // Counts apart from the first screen's taps and is not written to the preferences.
    int m_Taps = 0;
};
NF_REGISTER_COMPONENT(DriverPopupController)

}  // namespace nf
