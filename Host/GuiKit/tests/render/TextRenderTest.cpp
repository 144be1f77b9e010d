#include "RenderTestSupport.h"

#include <vector>

#include "GuiKit/Controls/CGUITextField.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"

class TextRenderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The device's Arial is not installed: the resolver maps it to Liberation Sans.
    CGUIResourceManager::Instance().RegisterFontResource("KP4Resources/Fonts/arial.ttf", FontResource_t{28},
                                                         24, 0);
    CGUIResourceManager::Instance().RequestFontResource(FontResource_t{28});
  }

  // The bounding box of lit pixels inside the area; empty when nothing is lit.
  CGUIRect LitArea(int x1, int y1, int x2, int y2) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(x2 - x1) * (y2 - y1) * 4);
    gfx_->ReadPixels(x1, 480 - y2, x2 - x1, y2 - y1, rgba.data());
    CGUIRect lit;
    for (int row = 0; row < y2 - y1; ++row) {
      for (int col = 0; col < x2 - x1; ++col) {
        const uint8_t* p = &rgba[(static_cast<std::size_t>(row) * (x2 - x1) + col) * 4];
        if (p[0] + p[1] + p[2] < 60) continue;
        eC_Value x = static_cast<eC_Value>(x1 + col), y = static_cast<eC_Value>(y2 - 1 - row);
        lit = lit.Union({x, y, x + 1, y + 1});
      }
    }
    return lit;
  }
};

TEST_F(TextRenderTest, TextDrawsInsideItsMeasuredExtent) {
  CFntWrap* fonts = CFntWrap::GetInstance();
  ASSERT_TRUE(fonts->IsFontLoaded(FontResource_t{28}));
  fonts->SetFont(FontResource_t{28});
  eC_Value width = 0, height = 0;
  fonts->GetTextExtent("Hallo, Welt!", width, height);
  EXPECT_EQ(24, height);
  EXPECT_GT(width, 100);
  EXPECT_LT(width, 200);

  gfx_->SetForegroundColor(255, 255, 255, 255);
  fonts->Text(200, 100, "Hallo, Welt!");
  CGUIRect lit = LitArea(150, 60, 450, 180);
  ASSERT_FALSE(lit.IsEmpty());
  EXPECT_GE(lit.x1, 200);
  EXPECT_GE(lit.y1, 100);
  EXPECT_LE(lit.x2, 200 + width);
  EXPECT_LE(lit.y2, 100 + height);
  EXPECT_GT(lit.GetWidth(), width * 0.8f);  // the text fills its extent, not a corner of it
  EXPECT_GT(lit.GetHeight(), height * 0.5f);
}

TEST_F(TextRenderTest, TextTakesTheForegroundColour) {
  CFntWrap::GetInstance()->SetFont(FontResource_t{28});
  gfx_->SetForegroundColor(0, 255, 0, 255);
  CFntWrap::GetInstance()->Text(10, 10, "IIII");
  CGUIRect lit = LitArea(0, 0, 100, 50);
  ASSERT_FALSE(lit.IsEmpty());
  CGUIColor c = Pixel(static_cast<int>(lit.x1) + 1, static_cast<int>((lit.y1 + lit.y2) / 2));
  EXPECT_EQ(0, c.r);
  EXPECT_GT(c.g, 150);
}

TEST_F(TextRenderTest, CentredLabelSitsInTheMiddleOfItsField) {
  auto* field = new CGUITextField(root_.get(), 100, 300, 400, 60, "Centre");
  field->GetLabel()->SetFont(FontResource_t{28});
  field->GetLabel()->SetAligned(AL_CENTER, AL_VCENTER);
  field->GetLabel()->SetTextColor(0xFFFFFFFF, 0xFFFFFFFF, 0xFF808080, 0xFFFFFFFF);
  RedrawAll();
  CGUIRect lit = LitArea(100, 300, 500, 360);
  ASSERT_FALSE(lit.IsEmpty());
  EXPECT_NEAR(300, (lit.x1 + lit.x2) / 2, 4);
  EXPECT_NEAR(330, (lit.y1 + lit.y2) / 2, 6);
}

TEST_F(TextRenderTest, CharactersTheFaceLacksComeFromTheFallbackFaces) {
  auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance());
  ASSERT_NE(fonts, nullptr);
  // Liberation Sans has neither the Chinese characters nor the check mark; no face has U+10FFFD.
  EXPECT_TRUE(fonts->HasCharacter(FontResource_t{28}, U'\u4E2D'));
  EXPECT_TRUE(fonts->HasCharacter(FontResource_t{28}, U'\u2713'));
  EXPECT_TRUE(fonts->HasCharacter(FontResource_t{28}, U'\u00B0'));
  EXPECT_FALSE(fonts->HasCharacter(FontResource_t{28}, U'\U0010FFFD'));
  EXPECT_FALSE(fonts->HasCharacter(FontResource_t{99}, U'A'));

  fonts->SetFont(FontResource_t{28});
  eC_Value width = 0, height = 0;
  fonts->GetTextExtent(eC_String(u"\u4E2D\u6587"), width, height);
  EXPECT_GT(width, 30);  // two full-width characters, not two narrow boxes
  gfx_->SetForegroundColor(255, 255, 255, 255);
  fonts->Text(100, 200, eC_String(u"\u4E2D\u6587"));
  const CGUIRect lit = LitArea(80, 180, 300, 260);
  ASSERT_FALSE(lit.IsEmpty());
  EXPECT_GE(lit.y1, 200);  // on the font's own line
  EXPECT_LE(lit.y2, 200 + height + 1);
  EXPECT_GT(lit.GetWidth(), width * 0.8f);
}

TEST_F(TextRenderTest, UnknownFontIdIsRefused) {
  EXPECT_THROW(CFntWrap::GetInstance()->SetFont(FontResource_t{99}), CGUIException);
}

namespace {

std::size_t Vertices(const CFntWrapFreeTypeGL::TextQuads& quads) {
  std::size_t n = 0;
  for (const auto& page : quads.pages) n += page.xy.size() / 2;
  return n;
}

}  // namespace

// A label is one rectangle from the cache of text pictures, drawing the very pixels the glyphs
// draw; left of x = 0 it goes glyph by glyph, and once the cache's pages are full new texts do
// too, until the full cache is released.
TEST_F(TextRenderTest, EveryDrawnTextIsReportedWhereItWasDrawnWhateverDrewIt) {
  auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance());
  ASSERT_NE(nullptr, fonts);
  fonts->SetFont(FontResource_t{28});
  std::vector<CFntWrap::DrawnText> seen;
  CFntWrap::SetDrawObserver([&](const CFntWrap::DrawnText& text) { seen.push_back(text); });
  // A text of its own: the pen's line, in the foreground colour with its alpha.
  gfx_->SetForegroundColor(0, 0, 255, 128);
  fonts->Text(40.4f, 50, "G25");
  eC_Value width = 0, height = 0;
  fonts->GetTextExtent("G25", width, height);
  // Glyphs a caller gathered and moved itself (a turned label): where they were drawn.
  CFntWrapFreeTypeGL::TextQuads quads;
  fonts->AppendText(0, 0, U"R13", quads);
  fonts->AppendLabel(0, 100, U"R24", quads);
  for (auto& page : quads.pages)
    for (std::size_t i = 0; i < page.xy.size(); i += 2) page.xy[i] += 300;
  gfx_->SetForegroundColor(255, 255, 255, 255);
  CFntWrapFreeTypeGL::DrawQuads(quads);
  CFntWrap::SetDrawObserver(nullptr);
  fonts->Text(10, 10, "unwatched");

  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("G25", seen[0].text.ToUtf8());
  EXPECT_EQ(CGUIRect(40, 50, 40 + width, 50 + height), seen[0].line);
  EXPECT_EQ(0x800000ffu, seen[0].colour);
  EXPECT_EQ(28, seen[0].font);
  EXPECT_FALSE(seen[0].placed);
  EXPECT_EQ("R13", seen[1].text.ToUtf8());
  EXPECT_EQ("R24", seen[2].text.ToUtf8());
  for (const CFntWrap::DrawnText& placed : {seen[1], seen[2]}) {
    EXPECT_TRUE(placed.placed);
    EXPECT_EQ(0xffffffffu, placed.colour);
    EXPECT_GE(placed.line.x1, 300);
    EXPECT_LT(placed.line.x2, 300 + width + 4);
  }
  EXPECT_LT(seen[1].line.y2, 30);
  EXPECT_GE(seen[2].line.y1, 100);
}

TEST_F(TextRenderTest, LabelsAreOneRectangleWithTheGlyphsPixels) {
  auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance());
  ASSERT_NE(nullptr, fonts);
  fonts->SetFont(FontResource_t{28});
  const std::u32string text = U"Label 42 Tg";
  CFntWrapFreeTypeGL::TextQuads glyphs, label, again;
  fonts->AppendText(100, 100, text, glyphs);
  fonts->AppendLabel(100.3f, 200, text, label);
  fonts->AppendLabel(100, 300, text, again);
  EXPECT_GT(Vertices(glyphs), 6u);
  ASSERT_EQ(6u, Vertices(label));
  ASSERT_EQ(6u, Vertices(again));
  EXPECT_EQ(label.pages[0].texture, again.pages[0].texture);
  gfx_->SetForegroundColor(255, 255, 255, 255);
  CFntWrapFreeTypeGL::DrawQuads(glyphs);
  CFntWrapFreeTypeGL::DrawQuads(label);
  bool lit = false;
  for (int y = 95; y < 130; ++y)
    for (int x = 95; x < 260; ++x) {
      const CGUIColor a = Pixel(x, y), b = Pixel(x, y + 100);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << x << " " << y;
      lit = lit || a.r > 0;
    }
  EXPECT_TRUE(lit);

  CFntWrapFreeTypeGL::TextQuads left;
  fonts->AppendLabel(-3, 100, text, left);
  EXPECT_EQ(Vertices(glyphs), Vertices(left));

  // Distinct texts until the pages are full: then every new one comes glyph by glyph (a text
  // whose glyphs share a pixel does so any time).
  std::size_t pictured = 0, glyphWise = 0;
  for (int i = 0; i < 20000 && glyphWise < 20; ++i) {
    CFntWrapFreeTypeGL::TextQuads one;
    std::u32string digits;
    for (char c : std::to_string(i)) digits += static_cast<char32_t>(c);
    fonts->AppendLabel(0, 0, U"P" + digits, one);
    if (Vertices(one) > 6) {
      ++glyphWise;
    } else {
      ++pictured;
      glyphWise = 0;
    }
  }
  EXPECT_GT(pictured, 100u);
  EXPECT_EQ(20u, glyphWise);
  CFntWrapFreeTypeGL::TextQuads full, released;
  fonts->AppendLabel(0, 0, U"Fresh", full);
  EXPECT_GT(Vertices(full), 6u);
  fonts->ReleaseFullLabelCache();
  fonts->AppendLabel(0, 0, U"Fresh", released);
  EXPECT_EQ(6u, Vertices(released));
}
