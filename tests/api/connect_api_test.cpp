// relay tests come with the relay records
