#include "ScreenFramework/Binders/KP4Binder.h"

#include "GuiKit/Object/CGUIObject.h"

namespace {
KP4Binder* g_binder = nullptr;
}  // namespace

void SetBinder(KP4Binder* binder) { g_binder = binder; }

KP4Binder* GetBinder() { return g_binder; }

KP4Binder::~KP4Binder() {
  // The bindings end their subscriptions before the controls forget the registry (the
  // observer base detaches from every subject without calling back).
  map_.clear();
}

void KP4Binder::Register(CGUIObject* control, KP4Subject* subject,
                         const std::shared_ptr<AbstractControlBinder>& binding) {
  if (control->GetID() == 0) control->SetID(ids_->Reserve(1));
  map_.emplace(subject, std::make_pair(binding, control->GetID()));
  subject->Attach(this);
}

void KP4Binder::Update(CGUIObject* argument) {
  if (!IsEnabled() || !argument) return;
  auto* subject = dynamic_cast<KP4Subject*>(argument);
  if (!subject) return;
  const auto found = map_.find(subject);
  if (found == map_.end()) return;
  // The binding may end its control's life (a write whose observers rebuild the screen): hold it.
  const std::shared_ptr<AbstractControlBinder> binding = found->second.first;
  binding->OnControlChanged(argument);
}

void KP4Binder::ForgetSubject(KP4Subject* subject) {
  map_.erase(subject);
  KP4Observer::ForgetSubject(subject);
}
