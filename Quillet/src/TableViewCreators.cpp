#include "TableViewCreators.h"

#include "KeptFactories.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace Quillet::Views {
namespace {

struct ReleaseText {
  void operator()(Dll::ITString<wchar_t>* text) const { text->Release(); }
};

// The translator's text, copied out before its object is released. The program's translator
// always gives a text object.
std::wstring Translate(const Settings::SettingsTranslator& translate, const wchar_t* source,
                       const wchar_t* context) {
  std::unique_ptr<Dll::ITString<wchar_t>, ReleaseText> translated(translate(source, context));
  return std::wstring(translated->GetString());
}

void AddChoices(Settings::ISettingView& view, const ViewCreatorSpec& spec,
                Settings::Factory::ISettingViewFactory& views,
                const Settings::SettingsTranslator& translate) {
  for (std::size_t i = spec.firstChoice; i < spec.firstChoice + spec.choiceCount; ++i) {
    const ViewChoiceSpec& choice = kViewChoices[i];
    const std::wstring parentCaption = Translate(translate, choice.description, spec.context);
    const std::wstring caption = Translate(translate, choice.caption, spec.context);
    // The view keeps a copy; the one made here is ours to delete.
    std::unique_ptr<Settings::IValueEnumerator> item(
        views.CreateValueEnumerator(choice.name, choice.unitKind, caption.c_str(), parentCaption.c_str()));
    view.AddItem(item.get());
  }
}

void Fill(Settings::ISettingView& view, const ViewCreatorSpec& spec,
          Settings::Factory::ISettingViewFactory& views, const Settings::SettingsTranslator& translate) {
  if (spec.shape != ViewShape::Values)
    view.SetCaption(Translate(translate, spec.caption, spec.context).c_str());
  view.SetFormat(spec.format);
  switch (spec.shape) {
    case ViewShape::Plain:
      view.SetShortName(spec.shortName);
      return;
    case ViewShape::Choices:
      view.SetColumnCount(spec.columns);
      view.SetColumnWidth(spec.columnWidth);
      AddChoices(view, spec, views, translate);
      return;
    case ViewShape::Values:
      AddChoices(view, spec, views, translate);
      return;
  }
}

template <std::size_t N>
Settings::ISettingView* TableViewCreator(const Settings::SettingsTranslator& translate) {
  return BuildTableView(kViewCreators[N], KeptViewFactory(), translate);
}

template <std::size_t... N>
constexpr std::array<Settings::SettingViewCreator, sizeof...(N)> TableViewCreators(
    std::index_sequence<N...>) {
  return {{&TableViewCreator<N>...}};
}

constexpr auto kTableViewCreators = TableViewCreators(std::make_index_sequence<kViewCreatorCount>{});

}  // namespace

Settings::SettingViewCreator TableViewCreatorOf(std::size_t index) { return kTableViewCreators.at(index); }

Settings::ISettingView* BuildTableView(const ViewCreatorSpec& spec,
                                       Settings::Factory::ISettingViewFactory* views,
                                       const Settings::SettingsTranslator& translate) {
  // The export keeps the factory before its first registration, so no creator runs without one.
  std::unique_ptr<Settings::ISettingView> view(views->CreateView());
  // A translator that fails (an empty function, a language look-up that throws) fails the request:
  // the half-filled view is destroyed here and nothing reaches the caller's cache, so the next
  // request builds the view again instead of showing an empty list for the rest of the run.
  Fill(*view, spec, *views, translate);
  return view.release();
}

}  // namespace Quillet::Views
