#pragma once
// The base of every screen model: the object without drawing code behind one or more screens,
// created once per model type by the model storage and kept until shutdown. A screen activates
// its model when it becomes current and deactivates it when it is left; the apply command of an
// editing screen asks the current model to apply the edits and shows its error text on refusal.
// The base holds no lock: models are used on the GUI thread, and a model whose data arrive on
// other threads guards those data itself.

#include <atomic>
#include <string>

#include <boost/core/noncopyable.hpp>

#include "Utils/Formats/FormattedStringBuilder.h"

class ModelStorage;

namespace SCREEN_MODEL {

class BaseScreenModel : private boost::noncopyable {
 public:
  BaseScreenModel() = default;
  virtual ~BaseScreenModel() = default;

  virtual void OnScreenActivated() {}
  virtual void OnScreenDeactivated() {}
  // False after the model has written its error text.
  virtual bool Apply() { return true; }
  virtual void Hook() {}

  void Activate() { OnScreenActivated(); }
  // A stale error text of an apply that nobody reported goes with the screen.
  void Deactivate();
  // On refusal the model's error text replaces `error`; on success `error` is left as it came.
  // The model's error text is empty afterwards either way. Exceptions of Apply pass through.
  bool ApplyChanges(std::string& error);

  // The translation of the "%1%"-style format in the context, as a builder. A translation that
  // does not parse or that takes another number of arguments than the format is not used: the
  // untranslated format serves, so a faulty language file never breaks the text.
  Util::FormattedStringBuilder GetTranslatedFormat(const std::string& format, const std::string& context) const;

  // Set by the storage right after construction, before the model is handed out.
  void SetOwner(ModelStorage* owner) { owner_.store(owner); }
  ModelStorage* GetOwner() const { return owner_.load(); }
  const std::string& GetErrorText() const { return errorText_; }

 protected:
  void SetErrorText(const std::string& text) { errorText_ = text; }

 private:
  std::atomic<ModelStorage*> owner_{nullptr};
  std::string errorText_;
};

// What the apply command asks of the current screen's model: true without a model.
bool ApplyCurrentModel(BaseScreenModel* model, std::string& error);

}  // namespace SCREEN_MODEL
