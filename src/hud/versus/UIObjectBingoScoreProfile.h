/*
 * Declares the card that UIObjectBingoScoreBoard keeps for each player. Load comes before
 * UpdateScores, because marks need the map from number to cell and lines need the measures, and
 * Load sets both. UpdateScores returns how many lines were added, which the board uses to decide
 * on a sound.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "play/rules/RulesBingo.h"

class Animation;
class Label;
class Sprite;

// One player's bingo card: sixteen numbers, the ones called, the hints and the completed lines.
class UIObjectBingoScoreProfile final : public Component {
 public:
  using Line = RulesBingo::BingoCompleteType;
  static constexpr int kCells = RulesBingo::CELL_WIDTH_COUNT * RulesBingo::CELL_HEIGHT_COUNT;
  static constexpr float ROOT_2 = 1.4142f;
  static constexpr float kHintDelay = 0.75f;
  static constexpr float kHintBlink = 0.15f;
  // The order in which lines are drawn.
  static constexpr Line kLineOrder[] = {Line::Column1,    Line::Column2,   Line::Column3, Line::Column4,
                                        Line::Row1,       Line::Row2,      Line::Row3,    Line::Row4,
                                        Line::Diagonal_1, Line::Diagonal_2};

  struct Data {
    Ref<Label> labelData;
    Ref<SceneObject> objActivated;
    // Optional: a cell without it simply shows no hint.
    OptionalRef<SceneObject> objHint;
    void Init(uint16_t number);
    void Activate();
    void Hint(bool enable);
    void Clear();
    FIELDS(labelData, objActivated, objHint);
  };

  void Load(const Player& data);
  // The new lines drawn.
  int UpdateScores(const Player& data, bool is_result);
  // The index picks the sprite and its animation; the type decides where the line lies.
  bool ApplyCompleteType(int index, Line type);
  void SetRecommandScore(int score);
  void ClearRecommandScore();
  void ClearLines();
  void Clear();

  int LinesDrawn() const { return m_nPrevBingoCount; }

 private:
  // Takes an index into dataBingo, which SetRecommandScore has already looked up from the number.
  Sequence coRecommandEffect(int score);

  std::vector<Data> dataBingo;
  std::vector<Ref<Sprite>> sprCompleteLines;
  std::vector<Ref<Animation>> aniBingoScore;

  // The mask of completed lines last seen, one bit for each line; zero when there are none.
  int m_nTotalScoreState = 0;
  // How many lines were drawn at the last change, not which ones.
  int m_nPrevBingoCount = 0;
  float m_fDefaultLineWidth = 0;
  float m_fXLineCenterPos = 0, m_fYLineCenterPos = 0;
  float m_fRowStartPos = 0, m_fColumnStartPos = 0;
  float m_fCellWidthSize = 0, m_fCellHeightSize = 0;
  // From a number on the card to its index in dataBingo.
  std::map<uint16_t, int> m_dicData;
  // The only hold on the blinking sequences; dropping a handle without stopping it loses the way
  // to end that hint.
  std::vector<SequenceHandle> m_hints;

  COMPONENT(UIObjectBingoScoreProfile, Component, dataBingo, sprCompleteLines, aniBingoScore);
};
