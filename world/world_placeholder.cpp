// The game world's library; its entities, reactions and particles join it here.
