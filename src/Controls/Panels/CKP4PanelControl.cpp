#include "Controls/Panels/CKP4PanelControl.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "AutoTests/Model/Reply.h"
#include "Controls/Base/FocusPolicy.h"
#include "StyleAccessors.h"
#include "YqUiRpcSerialization.pb.h"

namespace {

void LinkNone(CGUIObject& object) {
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    object.SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);
  }
}

// The whole text as a decimal number (an optional sign, no blanks around it); anything else is
// the largest int. The same reading as the positions of "ClickAtPos".
int ReadIndex(const std::string& text) {
  try {
    return boost::lexical_cast<int>(text);
  } catch (const boost::bad_lexical_cast&) {
    return INT_MAX;
  }
}

}  // namespace

CKP4PanelControl::CKP4PanelControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                   const StylesGen::IControlTemplates& templates,
                                   const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id),
      panel_(style ? *style : templates.GetPanel().Storage()),
      templates_(templates),
      columns_(new ColumnModel()) {
  const StylesGen::IPanel panel(panel_);
  rowHeight_ = panel.GetTableRowHeight();
  gap_ = panel.GetPanelGapBetweenTables();
  headerHeight_ = panel.GetTableHeaderHeight();
}

CKP4PanelControl::~CKP4PanelControl() {
  if (left_ && right_) {
    for (const RowSelectionObserverPtr& observer : observers_) RemoveRowObserver(observer.get());
  }
  observers_.clear();
}

void CKP4PanelControl::Build(int rowCount, int backgroundKind, bool header) {
  SetHeight(HeightFor(rowCount, header));
  const eC_Value half = (GetWidth() - gap_) * 0.5f;
  columns_->totalWidth = half;
  left_ = new CKP4TableControl(this, half, GetHeight(), templates_, &panel_, NO_HANDLE);
  left_->Build(rowCount, backgroundKind, header, false);
  left_->SetColumnModel(columns_);
  right_ = new CKP4TableControl(this, half, GetHeight(), templates_, &panel_, NO_HANDLE);
  right_->SetXPos(gap_ + half);
  right_->Build(rowCount, backgroundKind, header, false);
  right_->SetColumnModel(columns_);
  LinkNone(*left_);
  LinkNone(*right_);
  built_ = true;
  AttachRowIndex(&selectedIndex_);
}

void CKP4PanelControl::SetRowObjectIds(int side, ObjectHandle_t first) {
  CKP4TableControl* table = side == 0 ? left_ : right_;
  if (table) table->SetRowObjectIds(first);
}

void CKP4PanelControl::LinkFocusNeighbours() {
  if (!left_ || !right_) return;
  const int n = left_->GetRowCount();
  auto L = [this](int i) { return left_->GetRow(i); };
  auto R = [this](int i) { return right_->GetRow(i); };
  for (int i = 0; i + 1 < n; ++i) {
    L(i)->SetRightNeighbour(R(i)->GetID());
    R(i)->SetLeftNeighbour(L(i)->GetID());
    R(i)->SetRightNeighbour(L(i + 1)->GetID());
    L(i + 1)->SetLeftNeighbour(R(i)->GetID());
    L(i)->SetLowerNeighbour(L(i + 1)->GetID());
    L(i + 1)->SetUpperNeighbour(L(i)->GetID());
    R(i)->SetLowerNeighbour(R(i + 1)->GetID());
    R(i + 1)->SetUpperNeighbour(R(i)->GetID());
  }
  if (n >= 1) {
    L(0)->SetLeftNeighbour(NEIGHBOUR_NONE);
    L(0)->SetUpperNeighbour(NEIGHBOUR_NONE);
    R(0)->SetUpperNeighbour(NEIGHBOUR_NONE);
  }
  if (n >= 2) {
    L(n - 1)->SetRightNeighbour(R(n - 1)->GetID());
    R(n - 1)->SetLeftNeighbour(L(n - 1)->GetID());
    L(n - 1)->SetLowerNeighbour(NEIGHBOUR_NONE);
    R(n - 1)->SetLowerNeighbour(NEIGHBOUR_NONE);
    R(n - 1)->SetRightNeighbour(NEIGHBOUR_NONE);
  }
}

void CKP4PanelControl::SetModel(CGUITableModel* model) {
  model_ = model;
  columns_->SetTableModel(model);
  for (const RowSelectionObserverPtr& observer : observers_) observer->SetModel(model);
  if (left_) left_->SetModel(model);
  if (right_) right_->SetModel(model);
  if (GetNavigator()) GetNavigator()->Rebuild();
  // An index equal to the row count stays (one past the end); readers check it.
  const int rows = model ? model->GetNumberOfRows() : 0;
  SelectRow(rows < selectedIndex_ ? 0 : selectedIndex_);
}

void CKP4PanelControl::ShowRow(int first) {
  if (!left_ || !right_) return;
  const int n = left_->GetRowCount();
  if (ColumnMajor) {
    left_->SetRowPositions(first, 1);
    right_->SetRowPositions(first < 0 || first > INT_MAX - n ? -1 : first + n, 1);
  } else {
    left_->SetRowPositions(first, 2);
    right_->SetRowPositions(first < 0 || first == INT_MAX ? -1 : first + 1, 2);
  }
}

int CKP4PanelControl::GetRowsPerPage() const {
  return (left_ ? left_->GetRowCount() : 0) + (right_ ? right_->GetRowCount() : 0);
}

void CKP4PanelControl::SelectRow(int row) {
  const int perPage = GetRowsPerPage();
  if (perPage <= 0) return;
  // The page of a negative row is taken as of its unsigned value: a page far past the end,
  // shown empty, as for a row past the model. Rows then select nothing.
  const unsigned page = static_cast<unsigned>(row) / static_cast<unsigned>(perPage);
  SetCurrentIndex(static_cast<int>(std::min<unsigned>(page, INT_MAX)));
  left_->SelectRow(row);
  right_->SelectRow(row);
}

void CKP4PanelControl::SetRowsValue(bool columnLines) {
  if (left_) left_->SetRowsValue(columnLines);
  if (right_) right_->SetRowsValue(columnLines);
}

void CKP4PanelControl::SetColumnModel(const ColumnModelPtr& columns) {
  columns_ = columns;
  if (left_) left_->SetColumnModel(columns);
  if (right_) right_->SetColumnModel(columns);
}

void CKP4PanelControl::AddRowObserver(CGUIObserver* observer) {
  if (!left_ || !right_) return;
  left_->AddRowObserver(observer);
  right_->AddRowObserver(observer);
}

void CKP4PanelControl::RemoveRowObserver(CGUIObserver* observer) {
  if (!left_ || !right_) return;
  left_->RemoveRowObserver(observer);
  right_->RemoveRowObserver(observer);
}

void CKP4PanelControl::Attach(const RowSelectionObserverPtr& observer) {
  observer->SetModel(model_);
  AddRowObserver(observer.get());
  observers_.push_back(observer);
}

void CKP4PanelControl::AttachSelectedRowView(CKP4TableRow* row) {
  if (row) row->SetColumnModel(columns_);
  Attach(RowSelectionObserverPtr(new ModelRowObserver(SmartPtr::SharedPtr<ModelRowUpdater>(new TableRowUpdater(row)))));
}

void CKP4PanelControl::AttachRowIndex(int* index) {
  Attach(RowSelectionObserverPtr(new ModelRowObserver(SmartPtr::SharedPtr<ModelRowUpdater>(new RowIndexUpdater(index)))));
}

void CKP4PanelControl::AttachItemToControl(int column, CGUIObject* control) {
  Attach(RowSelectionObserverPtr(
      new ModelItemObserver(column, SmartPtr::SharedPtr<ModelItemUpdater>(new ModelItemControlUpdater(control)))));
}

void CKP4PanelControl::AttachItemToText(int column, eC_String* text) {
  Attach(RowSelectionObserverPtr(
      new ModelItemObserver(column, SmartPtr::SharedPtr<ModelItemUpdater>(new ModelItemTextUpdater(text)))));
}

void CKP4PanelControl::AttachItemToSetting(int column, const std::string& settingId) {
  Attach(RowSelectionObserverPtr(
      new ModelItemObserver(column, SmartPtr::SharedPtr<ModelItemUpdater>(new ModelItemSettingsUpdater(settingId)))));
}

void CKP4PanelControl::SetCurrentIndex(int page) {
  const long long first = static_cast<long long>(page) * GetRowsPerPage();
  ShowRow(first > INT_MAX || first < 0 ? -1 : static_cast<int>(first));
  CKP4BaseNavigablePanel::SetCurrentIndex(page);
}

eC_String CKP4PanelControl::GetPageCaption(int page) const { return CKP4BaseNavigablePanel::GetPageCaption(page); }

int CKP4PanelControl::GetPageCount() const {
  const int perPage = GetRowsPerPage();
  if (!model_ || model_->GetNumberOfRows() == 0 || perPage <= 0) return 0;
  return (model_->GetNumberOfRows() - 1) / perPage + 1;
}

void CKP4PanelControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  if (left_) left_->SetTextAndHint(text, hint);
  if (right_) right_->SetTextAndHint(text, hint);
}

void CKP4PanelControl::SetHintTextId(int textId) {
  if (left_) left_->SetHintTextId(textId);
  if (right_) right_->SetHintTextId(textId);
}

std::vector<std::string> CKP4PanelControl::GetRowTexts() const {
  std::vector<std::string> texts;
  if (!model_) return texts;
  for (int row = 0; row < model_->GetNumberOfRows(); ++row) {
    std::string entry;
    for (int column = 0; column < model_->GetNumberOfColumns(); ++column) {
      const auto* item = dynamic_cast<const CKP4ModelItemText*>(model_->GetItem(row, column));
      if (!item) continue;
      if (!entry.empty()) entry += ",";
      entry += "\"" + item->GetText().ToUtf8() + "\"";
    }
    if (!entry.empty()) texts.push_back("(" + entry + ")");
  }
  return texts;
}

std::string CKP4PanelControl::GetDefaultAutoTestId() const { return "TablePanel"; }

AutoTests::PropertyMap CKP4PanelControl::GetAutoTestProperties() const {
  const std::vector<std::string> rows = GetRowTexts();
  std::string text, formatted;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      text += ",\r\n";
      formatted += "\r\n";
    }
    text += rows[i];
    formatted += std::to_string(i) + ": " + rows[i];
  }
  AutoTests::PropertyMap properties = AutoTestIdentifiableBase::GetAutoTestProperties();
  properties.emplace(AutoTests::PropertyKey("Text", 0), text);
  properties.emplace("FormattedText", formatted);
  properties.emplace("SelectedIndex", std::to_string(selectedIndex_));
  properties.emplace("Content", SerializeContent());
  return properties;
}

AutoTests::MethodList CKP4PanelControl::GetAutoTestMethods() const {
  AutoTests::MethodList methods = AutoTestIdentifiableBase::GetAutoTestMethods();
  methods.push_back(std::make_shared<AutoTests::RpcCommandHandlers::SelectTableRowAutoTestMethod>());
  return methods;
}

std::string CKP4PanelControl::SerializeContent() const {
  RpcSerialization::YqTableContent content;
  const int columns = model_ ? model_->GetNumberOfColumns() : 0;
  for (int column = 0; column < columns; ++column) content.add_titles(model_->GetColumnName(column).ToUtf8());
  std::string bytes;
  if (!content.SerializeToString(&bytes)) throw std::runtime_error("Can't serialize table content");
  return bytes;
}

bool CKP4PanelControl::FocusFirst() { return FocusInsideByPolicy(*this); }

void AutoTests::RpcCommandHandlers::SelectTableRowAutoTestMethod::Execute(IAutoTestIdentifiable* target,
                                                                       Telvarin::IRemoteCommandRequest* request) {
  dynamic_cast<CKP4PanelControl&>(ToGuiObject(*target)).SelectRow(ReadIndex(ParametersOf(request).at(2)));
  ReplyOk(request, "Ok");
}
