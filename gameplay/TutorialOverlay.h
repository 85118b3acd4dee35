#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/TutorialPointer.h"

namespace nf {

// The how-to-play overlay of the Game screen: shown on the first Game screen of each run, it fades away
// at the first touch. Each overlay class keeps its own flag, so a scene may hold one of each class. The
// hand hangs from `handAnchor`, kept on the first line to cut as the screen shows it.
template <class Self>
class TutorialOverlay : public Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // True at app start; cleared at the first touch seen by a live overlay of this class. Not stored.
    static inline bool isTutorial = true;

    void Fields(FieldVisitor& v) override {
        v.Field("PanelTutorial", PanelTutorial);
        v.Field("HandImage", HandImage);
        v.Field("text", text);
        v.Field("handAnchor", handAnchor);
    }

    void Awake() override {
        if (!isTutorial) gameObject().SetActive(false);
    }

    void Update() override {
        const Input* input = world().template GetSystem<Input>();
        if (!input || input->fingers().empty()) return;
        if (!isTutorial) return;
        isTutorial = false;
        if (HandImage) UiTweens::Fade(*HandImage, 0, kFadeSeconds);
        if (text) UiTweens::Fade(*text, 0, kFadeSeconds);
        if (PanelTutorial)
            UiTweens::Fade(*PanelTutorial, 0, kFadeSeconds).OnComplete([overlay = Ref<GameObject>(&gameObject())] {
                if (overlay) overlay->SetActive(false);
            });
        else
            gameObject().SetActive(false);
    }

    void LateUpdate() override {
        if (handAnchor) TutorialPointer::Place(*handAnchor, world());
    }

    Ref<Image> PanelTutorial;
    Ref<Image> HandImage;
    Ref<Text> text;
    Ref<Transform> handAnchor;  // optional: without it the hand stays where the scene put it
};

}  // namespace nf
