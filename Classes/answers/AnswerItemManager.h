#pragma once

#include "answers/AnswerItem.h"

#include <map>
#include <unordered_map>

class AnswerActor;
class CoasterAnswerItem;
class QuestionBoard;
class WhacAnswerItem;
enum class CoasterAnsItemStatus;

using AnswerItems = std::vector<Retained<AnswerItem>>;

/// The layer that holds a game's answer items. It draws each question's letters, lays its items out, and tests and
/// judges touches. Each game's layout is in a file of its own.
class AnswerItemManager : public Layer {
public:
    static AnswerItemManager* create() { return make<AnswerItemManager>(); }
    bool init() override;

    /// Reads which letters the parents have enabled. Fewer than two make no question, and count as all 26.
    void loadValidLetterSettings();
    /// A letter that the question does not hold yet; when there is none, any but the correct one.
    std::string selectUniqueAnswerLetterRandom(bool useSettings);

    /// Hits the items under `point`, in this layer's space. True when one took it as an answer, which is then judged.
    bool checkHit(Vec2 point);
    /// False when the item is not on screen.
    bool removeAnswerItem(AnswerItem* item);
    void removeHitAnswerItem();
    bool removeAllAnswerItems();

    // Find a Letter

    /// One question of `numAnswerItems` balloons, 1 to 8.
    void addLetterAnswerItems();

    // Fly with Balloons

    static constexpr int numCorrectFlyItems = 5;
    /// One question of `numAnswerItems` balloons, up to 20, which fly from `flyItemSpawnPos` to their slots.
    void addFlyAnswerItems();
    Vec2 flyItemSpawnPos;
    /// The node whose space this layer shares. Not retained.
    Node* flyItemTargetNode = nullptr;

    // Whac-a-Letter

    static constexpr int numHoles = 7;
    /// A mole in every hole: one for each blank of the board's word, wrong ones up to `numAnswerItems`, then dummies.
    void addWhacAnswerItems();
    /// Has two of the hidden moles trade holes and peek again.
    void swapAndMoveWhacAnswerItems();
    /// Replaces each mole that has flown away by a wrong one.
    void deleteAndRefillWhacAnswerItems();
    /// Whether a mole that was hit is still in the air.
    bool isAnyWhacItemBusy() const;
    static Vec2 getHolePosition(int hole);
    /// A cover hides the mole in its hole, and the front row is drawn over the back row.
    static float getWhacItemGLobalZOrder(int hole);
    static float getHoleCoverGLobalZOrder(int hole);
    /// Not retained.
    virtual QuestionBoard* getQuestionBoard() const { return questionBoard; }
    virtual void setQuestionBoard(QuestionBoard* board) { questionBoard = board; }
    /// The peek speed of the moles that the next word starts with.
    virtual float getWhacItemSpeed() const { return whacItemSpeed; }
    virtual void setWhacItemSpeed(float speed) { whacItemSpeed = speed; }

    // Find a Word

    /// One question of `numAnswerItems` words, 1 to 5, about the next word object of the deck, which `actor` becomes.
    void addWordAnswerItems(AnswerActor* actor);
    /// The word object of every question so far.
    virtual std::vector<AnswerActorType> getAnswerActorTypeHistory() const { return answerActorTypeHistory; }
    virtual void setAnswerActorTypeHistory(const std::vector<AnswerActorType>& types) {
        answerActorTypeHistory = types;
    }
    /// The picture of each word that has one.
    std::unordered_map<std::string, std::string> wrongAnswerImageTable;

    // Trace Letters

    /// One question: that letter, to be traced.
    void addWriteAnswerItem(const std::string& letter);

    // Word Coaster

    /// One question of `numAnswerItems` word carts, 1 to 5. One word goes on from `tail` without ending the chain; the
    /// others are any.
    void addCoasterAnswerItems(const std::string& tail);
    void initShiritoriWordList();
    /// Whether another word can follow this one.
    bool checkWordTail(const std::string& word) const;
    std::vector<CoasterAnswerItem*> findCoasterItems(CoasterAnsItemStatus status) const;
    /// Whether the cart that was hit has landed and been replaced.
    bool isAnyCoasterItemAnswered() const;
    void flyAwayRemainingCoasterAnswerItems();
    /// The mascot's cart, from which the word carts are placed.
    virtual Vec2 getActorPos() const { return actorPos; }
    virtual void setActorPos(Vec2 point) { actorPos = point; }
    virtual float getCoasterItemFallHeight() const { return coasterItemFallHeight; }
    virtual void setCoasterItemFallHeight(float y) { coasterItemFallHeight = y; }

    // Properties

    virtual AnswerItems getAnswerItems() const { return answerItems; }
    virtual void setAnswerItems(const AnswerItems& items) { answerItems = items; }
    /// The correct item of every question so far.
    virtual AnswerItems getQuestionHistory() const { return questionHistory; }
    virtual void setQuestionHistory(const AnswerItems& items) { questionHistory = items; }
    /// How many items the next question shows.
    virtual int getNumAnswerItems() const { return numAnswerItems; }
    virtual void setNumAnswerItems(int count) { numAnswerItems = count; }
    virtual bool getIsAnswerItemExist() const { return isAnswerItemExist; }
    virtual void setIsAnswerItemExist(bool exists) { isAnswerItemExist = exists; }
    virtual AnswerItem* getCorrectAnswerItem() const { return correctAnswerItem; }
    virtual void setCorrectAnswerItem(AnswerItem* item) { correctAnswerItem = item; }
    /// Set by a judged hit; the games clear it.
    virtual bool getIsAnswered() const { return isAnswered; }
    virtual void setIsAnswered(bool answered) { isAnswered = answered; }
    /// The judgement of the last hit.
    virtual bool getIsAnswerCorrect() const { return isAnswerCorrect; }
    virtual void setIsAnswerCorrect(bool isCorrect) { isAnswerCorrect = isCorrect; }
    virtual ItemType getCurrentItemType() const { return currentItemType; }
    virtual void setCurrentItemType(ItemType type) { currentItemType = type; }
    /// The last judged item, also after it has left the screen.
    virtual AnswerItem* getHitAnswerItem() const { return hitAnswerItem; }
    virtual void setHitAnswerItem(AnswerItem* item) { hitAnswerItem = item; }

private:
    using LetterPool = std::array<bool, 26>;
    static constexpr int itemZ = 10;

    /// Counts a new question, of normal items and as yet without letters.
    void beginQuestion();
    /// Fills the question from the enabled letters: `correctCopies` of a new correct letter, then others.
    void drawQuestionLetters(int correctCopies);
    /// Makes `item` the one asked for, and the question complete.
    void finishQuestion(AnswerItem* item);
    /// As `finishQuestion` with the first item, and then shuffles the items.
    void finishShuffledQuestion();
    static ColorType drawBalloonColor();
    /// The point at these percentages of the window.
    static Vec2 windowPoint(Vec2 percent);
    /// As `windowPoint`, for a balloon, which may stray upwards by `radius` percent of the window's width.
    static Vec2 jitteredPoint(Vec2 percent, float radius = 0);

    void spawnMole(WhacAnswerItem* mole, int hole);

    QuestionBoard* questionBoard = nullptr;
    float whacItemSpeed = 1;

    void initWordTables();
    void shuffleActorTypeDeck();
    /// The object's own word and confusable ones, in random order.
    std::vector<std::string> drawWords(const AnswerActor& actor);

    std::vector<AnswerActorType> actorTypeDeck, answerActorTypeHistory;
    std::map<AnswerActorType, std::vector<std::string>> wrongWordCandidates;

    /// The correct word and the first others of the list, shuffled.
    std::vector<std::string> drawCoasterCandidates(const std::string& correctWord) const;
    std::vector<std::string> shiritoriWordList;
    Vec2 actorPos;
    float coasterItemFallHeight = 0;

    int questionCount = 0;
    int numAnswerItems = 1;
    AnswerItems answerItems, questionHistory;
    bool isAnswerItemExist = false;
    ItemType currentItemType = ItemType::NORMAL;
    Retained<AnswerItem> correctAnswerItem, hitAnswerItem;
    bool isAnswered = false, isAnswerCorrect = false;
    int hitCombo = 0;

    LetterPool enabledLetters{}, allLetters{};
    std::vector<std::string> questionLetters;
    std::string correctAnswerLetter;
};
