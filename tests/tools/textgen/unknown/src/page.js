export const t = text('greet.welcome');
