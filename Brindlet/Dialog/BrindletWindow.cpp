#include "BrindletWindow.h"

#include "RecoveryTexts.h"

#include <glib/gstdio.h>

#include <vector>

namespace Brindlet {

BrindletWindow::BrindletWindow(std::vector<CardChoice> cards, WindowOptions options)
    : model_(*this, std::move(cards)), options_(std::move(options)), reader_(*this) {
  Build();
}

BrindletWindow::~BrindletWindow() {
  if (child_) g_spawn_close_pid(child_);
}

void BrindletWindow::Build() {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), "Brindlet");
  gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
  // No close box: the dialog is left through Exit, Cancel or Escape.
  gtk_window_set_deletable(GTK_WINDOW(window_), FALSE);
  // The same picture serves the title bar and the task switcher.
  gtk_window_set_icon_name(GTK_WINDOW(window_), kIconName);
  g_signal_connect(window_, "delete-event", G_CALLBACK(DeleteEvent), this);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(KeyPressed), this);

  // Every control at its place in dialog units of the window's font: a quarter of its mean
  // character width across, an eighth of its line height down, so that the lines hold their
  // texts in whatever font the desktop uses. A hidden control keeps its place empty.
  PangoFontMetrics* metrics = pango_context_get_metrics(gtk_widget_get_pango_context(window_), nullptr, nullptr);
  const int charWidth = pango_font_metrics_get_approximate_char_width(metrics);
  const int lineHeight = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
  pango_font_metrics_unref(metrics);
  const auto across = [charWidth](int du) { return (du * charWidth / 4 + PANGO_SCALE / 2) / PANGO_SCALE; };
  const auto down = [lineHeight](int du) { return (du * lineHeight / 8 + PANGO_SCALE / 2) / PANGO_SCALE; };
  GtkWidget* fixed = gtk_fixed_new();
  gtk_widget_set_size_request(fixed, across(kDialogWidthUnits), down(kDialogHeightUnits));
  gtk_container_add(GTK_CONTAINER(window_), fixed);
  const auto place = [&](GtkWidget* widget, int x, int y, int width, int height, GtkWidget* holder = nullptr) {
    gtk_widget_set_size_request(widget, across(width), height < 0 ? -1 : down(height));
    gtk_fixed_put(GTK_FIXED(fixed), holder ? holder : widget, across(x), down(y));
  };
  const auto text = [](const char* words) {
    GtkWidget* label = gtk_label_new(words);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    gtk_label_set_yalign(GTK_LABEL(label), 0);
    return label;
  };

  place(text("microSD Card"), 11, 8, 44, 8);
  place(text("Recovery Image"), 12, 37, 54, 8);
  cards_ = gtk_combo_box_text_new();
  for (const CardChoice& card : model_.Cards())
    gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(cards_), card.label.c_str());
  g_signal_connect(cards_, "changed", G_CALLBACK(CardChanged), this);
  cardsShield_ = Shield(cards_);
  place(cards_, 9, 18, kCardListWidthUnits, -1, cardsShield_);
  select_ = gtk_button_new_with_label("Select");
  g_signal_connect(select_, "clicked", G_CALLBACK(SelectClicked), this);
  // Select is the dialog's default button: Enter presses it wherever the focus is not on another
  // button.
  gtk_widget_set_can_default(select_, TRUE);
  selectShield_ = Shield(select_);
  place(select_, 9 + kFolderWidthUnits + kSelectGapUnits, 48, kButtonWidthUnits, 14, selectShield_);
  cancel_ = gtk_button_new_with_label("Cancel");
  g_signal_connect(cancel_, "clicked", G_CALLBACK(CancelClicked), this);
  place(cancel_, 9, 118, kButtonWidthUnits, 14);
  progress_ = gtk_progress_bar_new();
  gtk_widget_set_no_show_all(progress_, TRUE);
  gtk_widget_set_valign(progress_, GTK_ALIGN_CENTER);
  place(progress_, 10, 81, kLineWidthUnits, 14);
  create_ = gtk_button_new_with_label("Create");
  g_signal_connect(create_, "clicked", G_CALLBACK(CreateClicked), this);
  place(create_, 186, 118, kButtonWidthUnits, 14);
  folder_ = gtk_entry_new();
  gtk_editable_set_editable(GTK_EDITABLE(folder_), FALSE);
  gtk_entry_set_width_chars(GTK_ENTRY(folder_), 1);
  place(folder_, 9, 48, kFolderWidthUnits, 14);
  // The status and instruction lines are read-only texts: they can be selected and copied.
  status_ = text("");
  gtk_label_set_selectable(GTK_LABEL(status_), TRUE);
  place(status_, 9, 68, kLineWidthUnits, 12);
  instruction_ = text("");
  gtk_label_set_selectable(GTK_LABEL(instruction_), TRUE);
  place(instruction_, 11, 99, kLineWidthUnits, 17);
  // Exit lies where Create was.
  exit_ = gtk_button_new_with_label("Exit");
  g_signal_connect(exit_, "clicked", G_CALLBACK(CancelClicked), this);
  gtk_widget_set_no_show_all(exit_, TRUE);
  place(exit_, 186, 118, kButtonWidthUnits, 14);

  // Tab walks the buttons only, Select first; the drop-down and the folder field are reached by
  // the mouse, the two lines by the mouse too (to select their text).
  TakeOutOfTabOrder(folder_, nullptr);
  TakeOutOfTabOrder(cards_, nullptr);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GList* chain = nullptr;
  for (GtkWidget* button : {selectShield_, cancel_, create_, exit_}) chain = g_list_append(chain, button);
  gtk_container_set_focus_chain(GTK_CONTAINER(fixed), chain);
  g_list_free(chain);
  G_GNUC_END_IGNORE_DEPRECATIONS
}

void BrindletWindow::Show() {
  gtk_widget_show_all(window_);
  gtk_widget_grab_default(select_);
  gtk_widget_grab_focus(select_);
  if (!options_.presetFolder.empty()) model_.OnFolderPicked(options_.presetFolder);
  if (options_.autoRun) g_idle_add(AutoRun, this);
}

GtkWidget* BrindletWindow::Shield(GtkWidget* widget) {
  // An invisible box around the control: raised above it while a run holds the dialog, it takes
  // the pointer's presses so that the control does not react.
  GtkWidget* box = gtk_event_box_new();
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(box), FALSE);
  gtk_container_add(GTK_CONTAINER(box), widget);
  for (const char* signal : {"button-press-event", "button-release-event", "scroll-event"})
    g_signal_connect(box, signal, G_CALLBACK(SwallowWhileHeld), this);
  return box;
}

void BrindletWindow::UpdateHold() {
  const gboolean held = model_.IsHeld();
  gtk_event_box_set_above_child(GTK_EVENT_BOX(cardsShield_), held);
  gtk_event_box_set_above_child(GTK_EVENT_BOX(selectShield_), held);
}

void BrindletWindow::SetStatusVisible(bool visible) { gtk_widget_set_visible(status_, visible); }
void BrindletWindow::SetStatus(const std::string& text) {
  gtk_label_set_text(GTK_LABEL(status_), text.c_str());
}
void BrindletWindow::SetFolderText(const std::string& text) {
  gtk_entry_set_text(GTK_ENTRY(folder_), text.c_str());
}
void BrindletWindow::Close() { gtk_main_quit(); }

void BrindletWindow::ShowStatus(const std::string& text) {
  lastStatus_ = text;
  SetStatus(text);
  SetStatusVisible(true);
}
void BrindletWindow::ShowInstruction(const std::string& text) {
  gtk_label_set_text(GTK_LABEL(instruction_), text.c_str());
}
void BrindletWindow::ShowProgressBar() { gtk_widget_show(progress_); }
void BrindletWindow::SetProgress(int position) {
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(progress_), position / 100.0);
}
void BrindletWindow::EndRun() {
  model_.OnRunEnded();
  UpdateHold();
  gtk_widget_hide(create_);
  gtk_widget_hide(cancel_);
  gtk_widget_show(exit_);
  succeeded_ = lastStatus_ == Texts::kSuccess;
  if (!options_.screenshotPath.empty()) g_timeout_add(200, Screenshot, this);
}
void BrindletWindow::SetBusy(bool busy) {
  model_.SetBusy(busy);
  UpdateHold();
}

void BrindletWindow::OnSelect() {
  if (model_.IsHeld()) return;
  // The folder browser is a window of its own, owned by no other: the dialog stays live while
  // it is open.
  GtkWidget* chooser = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(chooser), "Browse...");
  gtk_window_set_default_size(GTK_WINDOW(chooser), 640, 420);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(column), 6);
  gtk_container_add(GTK_CONTAINER(chooser), column);
  GtkWidget* browser = gtk_file_chooser_widget_new(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
  gtk_box_pack_start(GTK_BOX(column), browser, TRUE, TRUE, 0);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  gtk_box_set_spacing(GTK_BOX(buttons), 6);
  gtk_box_pack_start(GTK_BOX(column), buttons, FALSE, FALSE, 0);
  GtkWidget* cancel = gtk_button_new_with_mnemonic("_Cancel");
  GtkWidget* pick = gtk_button_new_with_mnemonic("_Select");
  gtk_container_add(GTK_CONTAINER(buttons), cancel);
  gtk_container_add(GTK_CONTAINER(buttons), pick);

  struct Browse {
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    bool picked = false;
  } browse;
  const auto quit = +[](GtkWidget*, gpointer data) { g_main_loop_quit(static_cast<Browse*>(data)->loop); };
  const auto accept = +[](GtkWidget*, gpointer data) {
    static_cast<Browse*>(data)->picked = true;
    g_main_loop_quit(static_cast<Browse*>(data)->loop);
  };
  g_signal_connect(cancel, "clicked", G_CALLBACK(quit), &browse);
  g_signal_connect(pick, "clicked", G_CALLBACK(accept), &browse);
  g_signal_connect(browser, "file-activated", G_CALLBACK(accept), &browse);
  const gulong closed = g_signal_connect(chooser, "delete-event", G_CALLBACK(+[](GtkWidget* w, GdkEvent*, gpointer data) {
    g_main_loop_quit(static_cast<Browse*>(data)->loop);
    return gboolean(TRUE);
  }), &browse);
  gtk_widget_show_all(chooser);
  g_main_loop_run(browse.loop);
  g_main_loop_unref(browse.loop);
  g_signal_handler_disconnect(chooser, closed);

  std::string picked;
  if (browse.picked) {
    if (gchar* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(browser))) {
      picked = path;
      g_free(path);
    }
  }
  gtk_widget_destroy(chooser);
  // The picked folder becomes the program's current folder as well.
  if (!picked.empty()) (void)g_chdir(picked.c_str());
  model_.OnFolderPicked(picked);
}

void BrindletWindow::OnCreate() {
  CardChoice card;
  std::string folder;
  if (child_ || !model_.OnCreate(card, folder)) return;
  StartCommand(card, folder);
}

void BrindletWindow::StartCommand(const CardChoice& card, const std::string& folder) {
  // Only the command runs with elevated rights, and only for a card device.
  std::vector<std::string> args;
  if (!card.isImageFile) args.push_back("/usr/bin/pkexec");
  args.insert(args.end(), {options_.commandPath, "create", card.isImageFile ? "--image" : "--device",
                           card.target, "--folder", folder, "--yes", "--machine"});
  std::vector<gchar*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  gint out = -1;
  GError* error = nullptr;
  if (!g_spawn_async_with_pipes(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                                &child_, nullptr, &out, nullptr, &error)) {
    ShowStatus(Texts::kFormattingFailed);
    if (error) g_error_free(error);
    child_ = 0;
    EndRun();
    return;
  }
  model_.OnRunStarted();
  UpdateHold();
  GIOChannel* channel = g_io_channel_unix_new(out);
  g_io_channel_set_close_on_unref(channel, TRUE);
  // Raw bytes, one read at a time, never waiting: a buffered read would wait for a full buffer
  // and show the command's lines only in blocks of it.
  g_io_channel_set_encoding(channel, nullptr, nullptr);
  g_io_channel_set_buffered(channel, FALSE);
  g_io_channel_set_flags(channel, G_IO_FLAG_NONBLOCK, nullptr);
  g_io_add_watch(channel, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), OutputReady, this);
  g_io_channel_unref(channel);
}

void BrindletWindow::OnCommandOutput(GIOChannel* channel) {
  char buffer[1024];
  gsize got = 0;
  while (g_io_channel_read_chars(channel, buffer, sizeof buffer, &got, nullptr) == G_IO_STATUS_NORMAL &&
         got > 0) {
    reader_.Feed(std::string(buffer, got));
    if (got < sizeof buffer) break;
  }
}

void BrindletWindow::SaveScreenshot() {
  GdkWindow* window = gtk_widget_get_window(window_);
  GdkPixbuf* image =
      gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window), gdk_window_get_height(window));
  if (image) {
    gdk_pixbuf_save(image, options_.screenshotPath.c_str(), "png", nullptr, nullptr);
    g_object_unref(image);
  }
  gtk_main_quit();
}

void BrindletWindow::TakeOutOfTabOrder(GtkWidget* widget, gpointer) {
  // A drop-down takes the focus through the button inside it: every part is taken out.
  gtk_widget_set_can_focus(widget, FALSE);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), TakeOutOfTabOrder, nullptr);
}
void BrindletWindow::SelectClicked(GtkButton*, gpointer self) {
  static_cast<BrindletWindow*>(self)->OnSelect();
}
void BrindletWindow::CreateClicked(GtkButton*, gpointer self) {
  static_cast<BrindletWindow*>(self)->OnCreate();
}
void BrindletWindow::CancelClicked(GtkButton*, gpointer self) {
  static_cast<BrindletWindow*>(self)->model_.OnCancel();
}
void BrindletWindow::CardChanged(GtkComboBox* box, gpointer self) {
  static_cast<BrindletWindow*>(self)->model_.OnSelectionChanged(gtk_combo_box_get_active(box));
}
gboolean BrindletWindow::DeleteEvent(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<BrindletWindow*>(self)->model_.OnCancel();
  return TRUE;  // the model decides whether the window closes
}
gboolean BrindletWindow::KeyPressed(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* window = static_cast<BrindletWindow*>(self);
  // While a run holds the dialog no key reaches a control (Enter would press Select).
  if (window->model_.IsHeld()) return TRUE;
  if (event->keyval != GDK_KEY_Escape) return FALSE;
  window->model_.OnCancel();
  return TRUE;
}
gboolean BrindletWindow::SwallowWhileHeld(GtkWidget*, GdkEvent*, gpointer self) {
  return static_cast<BrindletWindow*>(self)->model_.IsHeld();
}
gboolean BrindletWindow::OutputReady(GIOChannel* channel, GIOCondition condition, gpointer self) {
  auto* window = static_cast<BrindletWindow*>(self);
  if (condition & G_IO_IN) window->OnCommandOutput(channel);
  if (condition & (G_IO_HUP | G_IO_ERR)) {
    if (!window->reader_.Ended()) {
      // The command ended without reporting its end (refused, or not authorised).
      window->ShowStatus(Texts::kFormattingFailed);
      window->EndRun();
    }
    return FALSE;
  }
  return TRUE;
}
gboolean BrindletWindow::AutoRun(gpointer self) {
  auto* window = static_cast<BrindletWindow*>(self);
  gtk_combo_box_set_active(GTK_COMBO_BOX(window->cards_), 0);
  window->OnCreate();
  return FALSE;
}
gboolean BrindletWindow::Screenshot(gpointer self) {
  static_cast<BrindletWindow*>(self)->SaveScreenshot();
  return FALSE;
}

}  // namespace Brindlet
