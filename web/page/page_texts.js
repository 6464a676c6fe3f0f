// page_texts.js: the texts a player reads that only the browser page has (its help dialog, the first-start
// card, its own options), each named once: name -> English text.
export const PageTexts = Object.freeze({
  helpTitle: 'Orvanta Help',
  helpBack: 'Back',
  helpLoading: 'Loading the help…',
  helpMissing: 'The help could not be loaded. Try again when the page is online.',
  cardTitle: 'How to play',
  cardPictureLabel: 'A ball jumps on its cell, and a path of free cells leads it to the cell tapped.',
  cardStepSelectTouch: 'Tap a ball: it starts to jump.',
  cardStepSelectMouse: 'Click a ball: it starts to jump.',
  cardStepMoveTouch: 'Tap a free cell: the ball goes there along a path of free cells.',
  cardStepMoveMouse: 'Click a free cell: the ball goes there along a path of free cells.',
  cardStepShape: 'Five or more of one colour in a row explode and score. A move that completes nothing brings three new balls.',
  cardPlay: 'Play',
  cardMore: 'More in Help',
  vibrationOption: 'Vibrate on explosions and refused moves',
});
