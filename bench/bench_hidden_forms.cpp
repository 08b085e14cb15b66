// What one more hidden window costs the start-up: 100 forms the size of a
// box window (720 x 600 with 60 controls: labels, edits, check boxes, combo
// boxes and speed buttons) created and given their Qt windows, as the
// program creates its module windows at start, hidden. Their widgets come
// on first show, which this does not time. Reported per form.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <memory>
#include <string>

#include "bench_goals.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "qt/binding.h"
#include "qt/headless_services.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;

constexpr int kForms = 100;

/// Two columns of labelled edits, check boxes and combo boxes, a row of
/// speed buttons at the top and a few headings: 60 controls.
void makeBoxSizedForm(int index) {
    auto form = std::make_unique<Form>("HiddenForm" + std::to_string(index));
    form->setClientSize(720, 600);
    form->setCaption("Geschlossene Box " + std::to_string(index));
    for (int i = 0; i < 8; ++i) {   // the button row
        auto* b = form->make<SpeedButton>(nullptr, "SpeedButton" + std::to_string(i + 1));
        b->setBounds(8 + i * 28, 4, 25, 25);
        b->setGlyph(Glyph(1 + i));
        b->setHint("Knopf " + std::to_string(i + 1));
    }
    for (int i = 0; i < 4; ++i) {   // the headings
        auto* l = form->make<Label>(nullptr, "Heading" + std::to_string(i + 1));
        l->setBounds(8 + (i % 2) * 360, 36 + (i / 2) * 280, 200, 16);
        l->setCaption("Abschnitt " + std::to_string(i + 1));
        l->setFontStyle(true, false, false);
    }
    for (int i = 0; i < 16; ++i) {   // labelled edits
        const int x = 8 + (i % 2) * 360, y = 60 + (i / 2) * 26;
        auto* l = form->make<Label>(nullptr, "Label" + std::to_string(i + 1));
        l->setBounds(x, y + 3, 150, 16);
        l->setCaption("Wert " + std::to_string(i + 1) + " [Hz]");
        auto* e = form->make<Edit>(nullptr, "Edit" + std::to_string(i + 1));
        e->setBounds(x + 160, y, 90, 21);
        e->setText(std::to_string(10 + i) + ",5");
    }
    for (int i = 0; i < 8; ++i) {
        auto* c = form->make<CheckBox>(nullptr, "CheckBox" + std::to_string(i + 1));
        c->setBounds(8 + (i % 2) * 360, 340 + (i / 2) * 24, 200, 17);
        c->setCaption("Option " + std::to_string(i + 1));
        c->setChecked(i % 3 == 0);
    }
    for (int i = 0; i < 4; ++i) {   // labelled combo boxes
        const int x = 8 + (i % 2) * 360, y = 450 + (i / 2) * 28;
        auto* l = form->make<Label>(nullptr, "ComboLabel" + std::to_string(i + 1));
        l->setBounds(x, y + 3, 150, 16);
        l->setCaption("Auswahl " + std::to_string(i + 1));
        auto* c = form->make<ComboBox>(nullptr, "ComboBox" + std::to_string(i + 1));
        c->setBounds(x + 160, y, 150, 21);
        c->setStyle(ComboStyle::DropDownList);
        c->setItems({"Butterworth", "Bessel", "Tschebyscheff", "Linkwitz-Riley"});
        c->setItemIndex(0);
    }
    application().addForm(std::move(form));
}

void BM_HiddenBoxSizedForms(benchmark::State& state) {
    for (auto _ : state) {
        qtbind::Binding binding({.followWindowActivation = false, .activateShownWindows = false});
        qtbind::HeadlessServices services(binding);
        setServices(&services);
        const auto start = Clock::now();
        for (int i = 0; i < kForms; ++i) makeBoxSizedForm(i);
        binding.attachAll();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        benchgoals::hiddenForm.add(seconds / kForms);

        binding.detachAll();
        application().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setServices(nullptr);
    }
    state.counters["per_form_ms"] = benchmark::Counter(benchgoals::hiddenForm.mean() * 1e3);
}
BENCHMARK(BM_HiddenBoxSizedForms)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
